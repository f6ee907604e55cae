#pragma once

#include <string>
#include <string_view>

// These ignore the player's locale, so a text always reads back as the number that it was written from.
namespace quiz {

// The number at the start of the text, after any blanks; 0 if there is none.
double TextToNumber(std::string_view text);

// A whole number has no decimal point.
std::string NumberToText(double number);

// A blank stands where a negative number has its minus sign.
std::string NumberToTextWithBlank(double number);

}  // namespace quiz
