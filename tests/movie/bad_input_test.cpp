/*
 * Gives the movie reader and player missing, cut off, damaged and oversized input, and checks that
 * the frames before the damage survive or the picture stays white. Most tests assemble a file from
 * tags, render it and look at the pixel (25, 25), which lies inside the square of 50 at the
 * origin.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QTemporaryDir>

#include "tests/movie/assembly.h"

namespace movie {
namespace {

QByteArray RedFrame() {
    return RedSquare() + Place(1, 1) + ShowFrame();
}

TEST(BadInput, WhatIsNoMovieHasNoFrames) {
    const QTemporaryDir folder;
    // Opening a pipe to read can block until somebody writes to it, so this also checks that
    // loading returns at all.
    ASSERT_EQ(mkfifo(folder.filePath("pipe").toLocal8Bit(), 0600), 0);
    for (const QString& path : {folder.filePath("missing"), folder.filePath("pipe"), folder.path()}) {
        EXPECT_TRUE(LoadMovie(path).frames.empty());
    }
    // The last of these claims to be compressed, but its body is plain.
    for (const QByteArray& file : {QByteArray(), "Z" + File(RedFrame()).mid(1), "C" + File(RedFrame()).mid(1)}) {
        EXPECT_TRUE(ReadMovie(file).frames.empty());
        EXPECT_EQ(Render(file).pixel(25, 25), kWhite);
    }
}

TEST(BadInput, ACutOffMovieShowsWholeFramesOrNothing) {
    const QByteArray plain = File(RedFrame() + Tag(28, Hex("0100")) + ShowFrame());
    for (const QByteArray& file : {plain, Compressed(plain)}) {
        for (qsizetype size = 0; size <= file.size(); ++size) {
            const QByteArray cut = file.first(size);
            // The first frame already has the square in place, so a white pixel in a movie that
            // has frames would mean that a half-read frame was let through.
            EXPECT_EQ(Render(cut).pixel(25, 25), ReadMovie(cut).frames.empty() ? kWhite : kRed) << size;
        }
    }
}

TEST(BadInput, TheFramesBeforeTheDamageStay) {
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"a tag of 4 GiB", Hex("3f03 ffffffff")},
        {"an unknown fill type", Square(2, Hex("77"))},
        {"a fill that was never defined", Tag(2, Hex("0200 00 00 00 10") + Bits("0 00100 1  11 0000 0 0 01  0 00000"))},
        {"a shape without an end", Tag(2, Hex("0200 00 00 00 00 ffff"))},
        {"millions of tags", Tag(12).repeated(2'000'000)},
        {"more bytes than any movie needs", Tag(12, QByteArray(20 << 20, 0))},
    };
    // The ShowFrame behind the damage would make a second frame, so a count of 1 shows that
    // reading stopped in between.
    for (const auto& [what, damage] : cases) {
        const QByteArray file = Compressed(File(RedFrame() + damage + ShowFrame()));
        EXPECT_EQ(ReadMovie(file).frames.size(), 1U) << what;
        EXPECT_EQ(Render(file).pixel(25, 25), kRed) << what;
    }
}

TEST(BadInput, ALengthFieldOf4GiBIsNotBelieved) {
    // Bytes 4 to 7 hold the file's length, and Compressed copies them unchanged.
    const QByteArray file = File(RedFrame()).replace(4, 4, Hex("ffffffff"));
    EXPECT_EQ(Render(file).pixel(25, 25), kRed);
    EXPECT_EQ(Render(Compressed(file)).pixel(25, 25), kRed);
}

TEST(BadInput, AFrameRateOfZeroShowsTheFirstFrameForGood) {
    Player player(ReadMovie(File(RedFrame() + Tag(28, Hex("0100")) + ShowFrame(), "0000")), true);
    // The second frame is blank, so red after five seconds proves that the first one still stands.
    EXPECT_EQ(player.Seek(std::chrono::seconds(5)), std::nullopt);
    EXPECT_EQ(Render(player).pixel(25, 25), kRed);
}

// A red zigzag from corner to corner and back, as shape 1.
QByteArray Scribble(int strokes) {
    // Goes 100 right and 99 down, then 100 left and 98 up. Each pair therefore ends 1 lower than
    // it began, and no stroke retraces an earlier one.
    const QByteArray thereAndBack = "11 0110 1 01100100 01100011  11 0110 1 10011100 10011110";
    return Tag(2, Hex("0100") + Bounds() + Hex("01 00ff0000 00 10") +
                      Bits("0 00100 1" + thereAndBack.repeated(strokes) + "0 00000"));
}

TEST(BadInput, AFrameThatWouldTakeMinutesIsLeftUnfinished) {
    QByteArray crowd = Scribble(100) + Square(2, Hex("00 0000ff"));
    for (int depth = 1; depth < 60'000; ++depth) {
        crowd += Place(1, depth);
    }
    const QByteArray file = File(crowd + Place(2, 60'000) + ShowFrame().repeated(60'000));
    EXPECT_EQ(ReadMovie(file).frames.size(), 60'000U);
    // At 10 frames a second this is the last of the 60,000 frames. The blue square has the
    // greatest depth and would be painted last, so its absence shows that painting stopped before
    // it.
    EXPECT_NE(Render(file, 5'999'900).pixel(25, 25), kBlue);
}

TEST(BadInput, AnOutsizedFigureIsLeftOut) {
    const auto scribbled = [](int strokes) { return Render(File(Scribble(strokes) + Place(1, 1) + ShowFrame())); };
    const QImage blank = Render(QByteArray());
    // Shows that the figure is drawn at a moderate size, so that the blank picture below can only
    // come from the number of strokes.
    EXPECT_NE(scribbled(100), blank);
    EXPECT_EQ(scribbled(5000), blank);
}

}  // namespace
}  // namespace movie
