#pragma once

#include <string>
#include <string_view>

namespace ptable {

// The two conversions between doubles and ASCII text that the core makes. Both are exact and
// locale-free, and both builds (the desktop's and the web edition's, whose C++ library has no
// floating-point from_chars or to_chars) use them, so that every text is the same byte for byte.

// The double nearest to a decimal number of the form digits[.digits][e[sign]digits] with at
// least one digit before the exponent; rounds to infinity above the range of a double and to zero
// below it.
double DoubleFromDecimalText(std::string_view number);

// The value in scientific form with `fractionDigits` digits after the point, correctly rounded
// (ties to even): "-d.ddde+xx", the exponent at least two digits.
std::string ScientificText(double value, int fractionDigits);

// The shortest decimal text that reads back as the value, so that it shows no digit the value does
// not hold: "13.598", "466000", "2e-10". In plain form up to 16 integer digits and down to 0.0001,
// in scientific form beyond (an exponent of at least two digits). Needs a finite value.
std::string ShortestText(double value);

} // namespace ptable
