/*
 * Decodes bit fields and whole-byte values from a view of the data, which must outlive the reader.
 * Everything passes through Take, which moves the front of data_ forward or throws. Bits keeps the
 * unread rest of a byte for the next call, while the byte-wise readers drop it first.
 */
#include "movie/bit_reader.h"

#include <QtEndian>
#include <utility>

namespace movie {

void Budget::SpendOne() {
    // With a budget of 200,000, that many calls pass and the next one throws.
    if (--records_ < 0) {
        throw Unreadable("too many records");
    }
}

// With 3 bits held, Bits(6) takes one more byte, making 11, and leaves 5. Bits already read stay
// higher up in held_ until the mask removes them.
int BitReader::Bits(int count) {
    for (; heldCount_ < count; heldCount_ += 8) {
        held_ = held_ << 8 | static_cast<std::uint8_t>(Take(1).front());
    }
    heldCount_ -= count;
    return static_cast<int>(held_ >> heldCount_ & ((1U << count) - 1));
}

int BitReader::SignedBits(int count) {
    // For 4 bits the sign bit is 8, so 15 becomes 7 - 8 = -1. A field of 0 bits gives 0.
    const int signBit = static_cast<int>((1U << count) / 2);
    return (Bits(count) ^ signBit) - signBit;
}

QByteArrayView BitReader::Bytes(std::int64_t count) {
    Align();
    return Take(count);
}

int BitReader::U8() {
    return static_cast<std::uint8_t>(Bytes(1).front());
}

int BitReader::U16() {
    return qFromLittleEndian<std::uint16_t>(Bytes(2).data());
}

std::uint32_t BitReader::U32() {
    return qFromLittleEndian<std::uint32_t>(Bytes(4).data());
}

QColor BitReader::Colour(bool withAlpha) {
    const int red = U8();
    const int green = U8();
    const int blue = U8();
    return {red, green, blue, withAlpha ? U8() : 255};
}

QRectF BitReader::Rect() {
    Align();
    const int bits = Bits(5);
    const int left = SignedBits(bits);
    const int right = SignedBits(bits);
    const int top = SignedBits(bits);
    const int bottom = SignedBits(bits);
    return {QPointF(left, top), QPointF(right, bottom)};
}

QTransform BitReader::Matrix() {
    const auto readPair = [this](double unit) {
        const int bits = Bits(5);
        const double first = SignedBits(bits) / unit;
        return std::pair(first, SignedBits(bits) / unit);
    };
    constexpr double kFixedPointOne = 65536;

    Align();
    const auto [scaleX, scaleY] = Flag() ? readPair(kFixedPointOne) : std::pair(1.0, 1.0);
    const auto [skewY, skewX] = Flag() ? readPair(kFixedPointOne) : std::pair(0.0, 0.0);
    const auto [x, y] = readPair(1);
    return {scaleX, skewY, skewX, scaleY, x, y};
}

ColourTransform BitReader::Colours() {
    Align();
    const bool adds = Flag();
    const bool multiplies = Flag();
    const int bits = Bits(4);
    const auto readTerms = [&] {
        // Braces evaluate from left to right, which keeps the reads in order.
        return std::array{SignedBits(bits), SignedBits(bits), SignedBits(bits), SignedBits(bits)};
    };

    ColourTransform transform;
    // The multipliers come first in the data, although the flag for adding precedes theirs.
    if (multiplies) {
        transform.multiply = readTerms();
    }
    if (adds) {
        transform.add = readTerms();
    }
    return transform;
}

QByteArrayView BitReader::Take(std::int64_t count) {
    // Compared in 64 bits, before narrowing, so that even the largest U32 length stays positive.
    if (count > data_.size()) {
        throw Unreadable("cut off");
    }
    const auto size = static_cast<qsizetype>(count);
    return std::exchange(data_, data_.sliced(size)).first(size);
}

}  // namespace movie
