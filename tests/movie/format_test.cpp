#include <gtest/gtest.h>

#include "tests/movie/assembly.h"

namespace movie {
namespace {

struct Spot {
    int x;
    int y;
    QRgb colour;
};

void ExpectSpots(const QImage& image, const std::vector<Spot>& spots) {
    for (const auto& [x, y, colour] : spots) {
        const QRgb seen = image.pixel(x, y);
        const int distance = std::max({std::abs(qRed(seen) - qRed(colour)), std::abs(qGreen(seen) - qGreen(colour)),
                                       std::abs(qBlue(seen) - qBlue(colour))});
        EXPECT_LE(distance, 6) << "at " << x << ", " << y << std::hex << ": " << seen << " is not " << colour;
    }
}

QImage RenderShape(const QByteArray& definition) {
    return Render(File(definition + Place(1, 1) + ShowFrame()));
}

TEST(Format, HeaderPlainAndCompressed) {
    const QByteArray plain =
        Hex("46 57 53 06 1e000000  78 00 05 5f 00 00 0f a0 00  80 0c  0100  4302 102030  4000 0000");
    for (const QByteArray& file : {plain, Compressed(plain)}) {
        const Movie movie = ReadMovie(file);
        EXPECT_EQ(movie.stage, QRectF(0, 0, 11000, 8000));
        EXPECT_EQ(movie.frameRate, 12.5);
        EXPECT_EQ(movie.background, QColor(0x10, 0x20, 0x30));
        EXPECT_EQ(movie.frames.size(), 1U);
    }
}

TEST(Format, EdgesInAnyOrderWithFillsOnEitherOrBothSides) {
    const QByteArray edges = Bits(
        "0 00111 00111 0110010 0000000 10 01"      // to (50, 0); blue on the left, red on the right
        "11 0110 0 1 01100100"                     // down the middle
        "0 00111 00111 0110010 0000000 01 00"      // to (50, 0); red on the left only
        "11 0101 1 1001110 0110010"                // to (0, 50)
        "11 0101 1 0110010 0110010"                // to (50, 100)
        "0 00111 00111 0110010 0000000 00 10"      // to (50, 0); blue on the right only
        "10 0101 0110010 0110010 1001110 0110010"  // a curve pulled towards (100, 50), which reaches (75, 50)
        "0 00000");
    ExpectSpots(RenderShape(Tag(2, Hex("0100") + Bounds() + Hex("02 00ff0000 000000ff  00  20") + edges)),
                {{5, 50, kRed}, {49, 50, kRed}, {50, 50, kBlue}, {73, 50, kBlue}, {77, 50, kWhite}, {10, 10, kWhite}});
}

TEST(Format, LinesAlphaAndASecondSetOfStyles) {
    const QByteArray first = Hex("00  01 0a00 ff0000ff  01") +  // a red line, 10 wide
                             Bits(
                                 "0 01001 00111 0001010 0110010 1"    // to (10, 50)
                                 "11 0110 0 0 01010000"               // right 80
                                 "0 11001 00111 0110010 0001010 1");  // to (50, 10), with the first of the new lines
    const QByteArray second = Hex("ff 0000  01 0400 0000ff80  01") +  // a long count of no fills; half blue, 4 wide
                              Bits("11 0110 0 1 01010000  0 00000");  // down 80
    ExpectSpots(RenderShape(Tag(32, Hex("0100") + Bounds() + first + second)), {{20, 45, kRed},
                                                                                {20, 44, kWhite},
                                                                                {6, 50, kRed},  // the cap is round
                                                                                {5, 45, kWhite},
                                                                                {50, 20, qRgb(127, 127, 255)},
                                                                                {50, 50, qRgb(127, 0, 128)}});
}

TEST(Format, Gradients) {
    // Scales by 100 / 65536 and moves by (25, 25), which lays the gradient square exactly over the shape.
    const QByteArray matrix = Bits("1 01000 01100100 01100100  0  00110 011001 011001");
    const QByteArray redToBlue = Hex("02 00ff0000 ff0000ff");
    ExpectSpots(RenderShape(Square(1, Hex("10") + matrix + redToBlue)),
                {{0, 9, kRed}, {24, 40, qRgb(130, 0, 125)}, {49, 9, kBlue}});
    ExpectSpots(RenderShape(Square(1, Hex("12") + matrix + redToBlue, 22)),
                {{25, 25, qRgb(248, 0, 7)}, {25, 12, qRgb(128, 0, 127)}, {1, 1, kBlue}});
    ExpectSpots(RenderShape(Square(1, Hex("10") + matrix + Hex("02 80ff0000 800000ff"))),
                {{23, 9, kRed}, {26, 9, kBlue}});

    const QByteArray addGreen = Tag(26, Hex("0a 0100 0100") + Bits("1 0 1001 000000000 011111111 000000000 000000000"));
    ExpectSpots(Render(File(Square(1, Hex("10") + matrix + redToBlue) + addGreen + ShowFrame())),
                {{0, 9, qRgb(255, 255, 0)}, {49, 9, qRgb(0, 255, 255)}});
}

TEST(Format, PlaceMoveReplaceAndRemove) {
    const QByteArray file =
        File(RedSquare() + Square(2, Hex("00 0000ff")) + Square(3, Hex("00 00ff00")) +
             // Red is placed first, but lies on top.
             Place(1, 7) + Place(2, 3) + ShowFrame() +
             // Red moves: half as wide, sheared downwards by a half, and 50 to the right.
             Tag(26, Hex("05 0700") + Bits("1 10010 001000000000000000 010000000000000000"
                                           "1 10001 01000000000000000 00000000000000000  00111 0110010 0000000")) +
             ShowFrame() +
             // Green takes its place and keeps its matrix.
             Tag(26, Hex("03 0700 0300")) + ShowFrame() +
             // Green is halved and gets 64 red; blue goes.
             Tag(26, Hex("09 0700") + Bits("1 1 1010 0100000000 0010000000 0100000000 0100000000"
                                           "0001000000 0000000000 0000000000 0000000000")) +
             Tag(28, Hex("0300")) + ShowFrame() +
             // Green gets -64 red, 100 green and 128 blue: the first two stop at the ends of the range.
             Tag(26, Hex("09 0700") + Bits("1 0 1010 1111000000 0001100100 0010000000 0000000000")) + ShowFrame());

    ExpectSpots(Render(file, 0), {{25, 25, kRed}, {60, 25, kWhite}});
    ExpectSpots(Render(file, 100), {{25, 25, kBlue}, {72, 65, kRed}, {72, 10, kWhite}, {77, 50, kWhite}});
    ExpectSpots(Render(file, 200), {{25, 25, kBlue}, {72, 65, kGreen}});
    ExpectSpots(Render(file, 300), {{25, 25, kWhite}, {72, 65, qRgb(64, 127, 0)}});
    ExpectSpots(Render(file, 400), {{72, 65, qRgb(0, 255, 128)}});
}

TEST(Format, WhatIsNotPlayedIsPassedOver) {
    const QByteArray script = Tag(12, QByteArray(100, '\x40'));
    const QByteArray bitmapFill = Square(2, Hex("41 0900 00"));
    const QByteArray mask = Square(3, Hex("00 00ff00")) + Tag(26, Hex("42 0400 0300 0500"));
    const QByteArray file =
        File(script + RedSquare() + bitmapFill + Place(1, 1) + Place(2, 2) + Place(99, 3) + mask + ShowFrame()) +
        ShowFrame();
    ExpectSpots(Render(file), {{25, 25, kRed}});
    EXPECT_EQ(ReadMovie(file).frames.size(), 1U);
}

}  // namespace
}  // namespace movie
