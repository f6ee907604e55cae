#pragma once

#include <QImage>

#include "movie/player.h"
#include "movie/reader.h"

// Movies spelled out bit by bit from the format's description. Nothing here is shared with the writer in tools/, so
// that a misunderstanding in one cannot hide the same one in the other.

inline QByteArray Hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

// Noughts and ones, padded to a whole byte. Blanks are for the eye.
inline QByteArray Bits(QByteArray digits) {
    digits.replace(' ', "");
    QByteArray bytes;
    for (qsizetype i = 0; i < digits.size(); i += 8) {
        bytes += static_cast<char>(digits.mid(i, 8).leftJustified(8, '0').toInt(nullptr, 2));
    }
    return bytes;
}

inline QByteArray LittleEndian(qsizetype value, int byteCount) {
    QByteArray bytes;
    for (int i = 0; i < byteCount; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

inline QByteArray Tag(qsizetype code, const QByteArray& body = {}) {
    if (body.size() < 63) {
        return LittleEndian(code * 64 + body.size(), 2) + body;
    }
    return LittleEndian(code * 64 + 63, 2) + LittleEndian(body.size(), 4) + body;
}

// From 0 to 100 each way.
inline QByteArray Bounds() {
    return Bits("01000 00000000 01100100 00000000 01100100");
}

// A stage of 100 x 100 twips, at 10 frames a second unless told otherwise.
inline QByteArray File(const QByteArray& tags, const char* frameRate = "00 0a") {
    const QByteArray body = Bounds() + Hex(frameRate) + Hex("0100") + tags + Tag(0);
    return "FWS\6" + LittleEndian(8 + body.size(), 4) + body;
}

inline QByteArray Compressed(const QByteArray& file) {
    return "C" + file.mid(1, 7) + qCompress(file.mid(8)).mid(4);
}

inline QByteArray ShowFrame() {
    return Tag(1);
}

// A square of 50 at the origin, with the fill style given, in a tag of the DefineShape family.
inline QByteArray Square(int id, const QByteArray& fill, int code = 2) {
    return Tag(code, LittleEndian(id, 2) + Bounds() + Hex("01") + fill + Hex("00 10") +
                         Bits("0 00100 1"            // the fill on the right is 1
                              "11 0101 0 0 0110010"  // right 50
                              "11 0101 0 1 0110010"  // down 50
                              "11 0101 0 0 1001110"  // left 50
                              "11 0101 0 1 1001110"  // up 50
                              "0 00000"));
}

inline QByteArray RedSquare() {
    return Square(1, Hex("00 ff0000"));
}

inline QByteArray Place(int id, int depth) {
    return Tag(26, Hex("02") + LittleEndian(depth, 2) + LittleEndian(id, 2));
}

// At the default size a twip becomes a pixel.
inline QImage Render(const movie::Player& player, QSize size = {100, 100}) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    player.Paint(painter, image.rect());
    return image;
}

inline QImage Render(const QByteArray& file, int milliseconds = 0) {
    movie::Player player(movie::ReadMovie(file), true);
    player.Seek(std::chrono::milliseconds(milliseconds));
    return Render(player);
}

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
