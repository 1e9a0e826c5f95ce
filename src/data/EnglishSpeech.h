#pragma once

#include <string>
#include <string_view>

namespace ptable {

// What a screen reader is given to say in English, made by rule from the text the window shows.
// An English voice reads digits and the decimal point well, so numbers stay as they are; what it
// stumbles on are the units' signs ("g/cm³"), the marks it reads by name under a high punctuation
// setting (colons, slashes, brackets, dashes) and the en dash of a range. So units after a number
// become words ("1 gram per cubic centimetre", "7.874 grams per cubic centimetre"), a range's dash
// "to" ("0 – 1 g/cm³" as "0 to 1 grams per cubic centimetre"), a minus sign "minus", and the other
// marks commas or words.
std::u16string EnglishSpokenForm(std::u16string_view shown);

} // namespace ptable
