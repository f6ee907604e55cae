/*
 * Checks the conversions in both directions, including texts that hold no number.
 */
#include "quiz/conversions.h"

#include <gtest/gtest.h>

#include <vector>

namespace quiz {
namespace {

TEST(Conversions, ReadTheNumberAtTheStartOfAText) {
    // "infant" begins with "inf", which from_chars takes for infinity, and still has to give 0.
    const std::vector<std::pair<const char*, double>> cases{
        {"", 0}, {"  ", 0}, {"120", 120}, {"  -18", -18}, {"2.5 s", 2.5}, {"x9", 0}, {"-", 0}, {"infant", 0},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(TextToNumber(text), number) << '"' << text << '"';
    }
}

TEST(Conversions, WriteWholeNumbersAsBareDigits) {
    // The range of the answers: 10 - 19 with a miss of 9 below gives -18, and 19 X 19 with 9 above
    // gives 370.
    for (int number = -18; number <= 370; ++number) {
        EXPECT_EQ(NumberToText(number), std::to_string(number));
    }
    EXPECT_EQ(NumberToTextWithBlank(13), " 13");
    EXPECT_EQ(NumberToTextWithBlank(0), " 0");
    EXPECT_EQ(NumberToTextWithBlank(-5), "-5");
}

}  // namespace
}  // namespace quiz
