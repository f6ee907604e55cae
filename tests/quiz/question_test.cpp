/*
 * Checks how questions are made from random numbers: first with scripted numbers, where the text,
 * the answers and the count of numbers taken are known, then with 30,000 questions from the
 * clock-seeded generator, where the rules and the spread are tested. The last tests look at a
 * single draw and at the seeding.
 */
#include "quiz/question.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "tests/quiz/fakes.h"

namespace quiz {
namespace {

TEST(Question, FollowsTheDraws) {
    struct Case {
        const char* what;
        ScriptedRandom::Attempts attempts;
        // One entry for each attempt: {2, 8} means that the first was given up after two numbers
        // and the second used all eight.
        std::vector<std::size_t> numbersTaken;
        const char* question;
        Texts answers;
        int correctSlot;
    };
    // The right answer is 30 in slot 2, and the others are 30 - 4, 30 + 7 and 30 + 9; the offset 2
    // is drawn but not used. Whether an offset is added depends on operator and slot: in these
    // cases a sum has - + - + from left to right, a product + - - + and a difference - + + -.
    const auto plainSum = Attempt(0, 13, 17, {4, 7, 2, 9}, 2);
    // clang-format off
    const std::vector<Case> cases{
        {"a sum", {plainSum},
         {8}, " 13 +  17 = ?", {"26", "37", "30", "39"}, 2},
        {"a negative difference", {Attempt(2, 12, 17, {3, 1, 6, 8}, 0)},
         {8}, " 12 -  17 = ?", {"-5", "-4", "1", "-13"}, 0},
        {"a difference of zero", {Attempt(2, 15, 15, {4, 4, 0, 1}, 2)},
         {8}, " 15 -  15 = ?", {"-4", "4", "0", "-1"}, 2},
        {"the largest product", {Attempt(1, 19, 19, {9, 0, 9, 8}, 1)},
         {8}, " 19 X  19 = ?", {"370", "361", "352", "369"}, 1},
        {"one offset on opposite sides", {Attempt(0, 10, 10, {2, 5, 5, 6}, 0)},
         {8}, " 10 +  10 = ?", {"20", "25", "15", "26"}, 0},
        {"a small second operand is drawn again alone", {{0.5, 0.75, 0.25, 0.625, 0.375, 0.5, 0.125, 0.875, 0.9375}},
         {9}, " 15 X  12 = ?", {"183", "175", "179", "180"}, 3},
        {"a small first operand ends the attempt", {Attempt(1, 9, 12, {1, 2, 3, 4}, 0), plainSum},
         {2, 8}, " 13 +  17 = ?", {"26", "37", "30", "39"}, 2},
        {"two equal wrong answers are rejected", {{0, 0.5, 0.5, 0.25, 0.5, 0.75, 0.5, 0}, plainSum},
         {8, 8}, " 13 +  17 = ?", {"26", "37", "30", "39"}, 2},
        {"a second right answer is rejected", {Attempt(1, 11, 12, {1, 2, 0, 4}, 0), plainSum},
         {8, 8}, " 13 +  17 = ?", {"26", "37", "30", "39"}, 2},
    };
    // clang-format on
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.what);
        ScriptedRandom random(expected.attempts);
        State state;
        FakeView view;
        GenerateQuestion(random, state, view);
        EXPECT_EQ(random.taken, expected.numbersTaken);
        EXPECT_EQ(view.Text(Field::Question), expected.question);
        EXPECT_EQ(view.Answers(), expected.answers);
        EXPECT_EQ(state.correctSlot, expected.correctSlot);
    }
}

void ExpectEvenSpread(const std::map<int, int>& counts, int kinds, int total) {
    EXPECT_EQ(std::ssize(counts), kinds);
    const double share = static_cast<double>(total) / kinds;
    for (const auto& [value, count] : counts) {
        // About four standard deviations: 10,000 plus or minus 400 for a sign, 300 plus or minus
        // 69 for a pair of operands.
        EXPECT_NEAR(count, share, 4 * std::sqrt(share)) << "of the value " << value;
    }
}

TEST(Question, IsSoundAndEvenlySpreadEvenWithAFrozenClock) {
    constexpr int kQuestions = 30'000;
    // The time never moves on, so the variety must come from elsewhere than the clock.
    ClockRandom random([] { return std::uint64_t{42}; });
    State state;
    FakeView view;
    std::map<int, int> signs;
    std::map<int, int> operandPairs;
    std::map<int, int> slots;

    for (int i = 0; i < kQuestions; ++i) {
        GenerateQuestion(random, state, view);
        const std::string question = view.Text(Field::Question);
        const Texts answers = view.Answers();
        // In " 13 +  17 = ?" the operands start at 1 and 7, and the sign is at 4.
        const int a = std::stoi(question.substr(1, 2));
        const int b = std::stoi(question.substr(7, 2));
        const char sign = question.at(4);
        const std::map<char, int> results{{'+', a + b}, {'X', a * b}, {'-', a - b}};

        ASSERT_TRUE(a >= 10 && a <= 19 && b >= 10 && b <= 19) << question;
        ASSERT_EQ(answers.at(state.correctSlot), std::to_string(results.at(sign))) << question;
        ASSERT_EQ(std::set(answers.begin(), answers.end()).size(), 4U) << question;
        ++signs[sign];
        ++operandPairs[a * 100 + b];
        ++slots[state.correctSlot];
    }
    ExpectEvenSpread(signs, 3, kQuestions);
    ExpectEvenSpread(operandPairs, 100, kQuestions);
    ExpectEvenSpread(slots, 4, kQuestions);
}

TEST(Random, ADrawNeverReachesItsBound) {
    for (const int bound : {3, 4, 10, 20}) {
        // With a bound of 20, the largest float below 1 must give 19.
        ScriptedRandom random({{0, std::nextafter(1.0f, 0.0f)}});
        // The script has no current list before the first reseed.
        random.Reseed();
        EXPECT_EQ(Draw(random, bound), 0);
        EXPECT_EQ(Draw(random, bound), bound - 1);
    }
}

TEST(Random, TheClockDecidesTheSequence) {
    ClockRandom early([] { return std::uint64_t{1}; });
    ClockRandom late([] { return std::uint64_t{2}; });
    early.Reseed();
    late.Reseed();
    EXPECT_NE(early.Next(), late.Next());
}

}  // namespace
}  // namespace quiz
