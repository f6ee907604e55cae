/*
 * Checks how the player turns elapsed time into a frame and a wait for the next one, how it fits
 * the stage into an image, and that large but harmless figures are still drawn. The assembled
 * movies run at 10 frames a second, so a frame lasts 100 ms. The last test loads a finished movie
 * and compares neighbouring frames.
 */
#include <gtest/gtest.h>

#include "tests/movie/assembly.h"

namespace movie {
namespace {

using namespace std::chrono_literals;

// Blank, red, blank, at 10 frames a second.
Movie Blink() {
    return ReadMovie(File(RedSquare() + ShowFrame() + Place(1, 1) + ShowFrame() + Tag(28, Hex("0100")) + ShowFrame()));
}

TEST(Player, FramesFollowTheClockAndLoop) {
    Player player(Blink(), true);
    // One loop lasts 300 ms. 3,000,150 ms is 10,000 loops and 150 ms, which is halfway through the
    // red frame and leaves 50 ms to wait.
    for (const auto& [elapsed, colour, wait] :
         {std::tuple(99ms, kWhite, 1ms), std::tuple(130ms, kRed, 70ms), std::tuple(300ms, kWhite, 100ms),
          std::tuple(3'000'150ms, kRed, 50ms), std::tuple(3'000'250ms, kWhite, 50ms)}) {
        EXPECT_EQ(player.Seek(elapsed), wait) << elapsed.count();
        EXPECT_EQ(Render(player).pixel(25, 25), colour) << elapsed.count();
    }
}

TEST(Player, WithoutLoopingItRestsAtTheLastFrame) {
    Player player(ReadMovie(File(RedSquare() + ShowFrame() + Place(1, 1) + ShowFrame())), false);
    // Both frames are over after 200 ms. A looping player would be back in the blank first frame
    // at 450 ms.
    EXPECT_EQ(player.Seek(450ms), std::nullopt);
    EXPECT_EQ(Render(player).pixel(25, 25), kRed);
}

TEST(Player, TheStageIsFittedAndCentredWithTheBackgroundAroundIt) {
    const QByteArray halfOffStage = Tag(26, Hex("06 0100 0100") + Bits("0 0 00110 100111 000000"));  // 25 to the left
    const Player player(ReadMovie(File(Tag(9, Hex("0000ff")) + RedSquare() + halfOffStage + ShowFrame())), true);
    QImage expected(400, 200, QImage::Format_RGB32);
    expected.fill(kBlue);
    // The scale is 2, the smaller of 400 / 100 and 200 / 100, so the stage covers x from 100 to
    // 300. The square keeps 25 of its 50 units on stage, hence 50 by 100 pixels; the half beyond
    // the edge must not show.
    QPainter(&expected).fillRect(100, 0, 50, 100, Qt::red);
    EXPECT_EQ(Render(player, {400, 200}), expected);
}

TEST(Player, ACloseUpAndALongLineAreNotTakenForOutsized) {
    // The square becomes 50,000 wide, though only a corner of 100 by 100 falls into the image.
    const QByteArray thousandfold = Bits("1 11011 011111010000000000000000000 011111010000000000000000000  0  00000");
    EXPECT_EQ(Render(File(RedSquare() + Tag(26, Hex("06 0100 0100") + thousandfold) + ShowFrame())).pixel(99, 99),
              kRed);

    // A thousand times there and back adds up to 200,000 units of line that never leave the top
    // edge.
    const QByteArray backAndForth = "11 0110 0 0 01100100  11 0110 0 0 10011100";
    const QByteArray line = Tag(2, Hex("0100") + Bounds() + Hex("00  01 0400 ff0000  01") +
                                       Bits("0 01000 1" + backAndForth.repeated(1000) + "0 00000"));
    EXPECT_EQ(Render(File(line + Place(1, 1) + ShowFrame())).pixel(50, 0), kRed);
}

// Both images need the same size and format, as b is read at the offsets of a.
double Difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i) {
        sum += std::abs(a.constBits()[i] - b.constBits()[i]);
    }
    return sum;
}

TEST(IntroMovie, LoopsWithoutAJump) {
    const Movie movie = LoadMovie(INTRO_MOVIE);
    ASSERT_EQ(movie.frameRate, 30);
    ASSERT_EQ(movie.frames.size(), 180U);

    Player player(movie, true);
    const auto stepAt = [&](std::chrono::milliseconds time) {
        // The times passed in are frame boundaries and a frame lasts about 33 ms, so 10 ms to
        // either side gives two neighbouring frames.
        player.Seek(time - 10ms);
        const QImage before = Render(player, {385, 297});
        player.Seek(time + 10ms);
        return Difference(before, Render(player, {385, 297}));
    };
    const double usual = stepAt(5900ms);
    // Without this, a movie that stands still would pass.
    EXPECT_GT(usual, 0);
    // 180 frames at 30 a second end at 6000 ms, so this is the step from the last frame to the
    // first.
    EXPECT_NEAR(stepAt(6000ms), usual, usual / 4);
}

}  // namespace
}  // namespace movie
