/*
 * Turns field texts into numbers and back with from_chars and to_chars.
 */
#include "quiz/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quiz {

double TextToNumber(std::string_view text) {
    // For a text of blanks alone find_first_not_of returns npos, which min cuts down to the
    // length, so an empty text is left.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    double number = 0;
    // If no number can be read, this leaves the 0 from above in place.
    std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return std::isfinite(number) ? number : 0;  // from_chars takes the words "inf" and "nan" for numbers
}

std::string NumberToText(double number) {
    constexpr int kMostDigits = 15;
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::general, kMostDigits);
    return {text.data(), written.ptr};
}

std::string NumberToTextWithBlank(double number) {
    return std::string(number < 0 ? "" : " ").append(NumberToText(number));
}

}  // namespace quiz
