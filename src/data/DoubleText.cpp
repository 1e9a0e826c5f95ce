#include "data/DoubleText.h"

#include <fast_float/fast_float.h>

// {fmt} is used header-only, so neither build links a library for it, and without the C++
// locales: nothing here is formatted by locale, and they made the web edition 40 % larger.
#define FMT_HEADER_ONLY
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fmt/format.h>

namespace ptable {

double DoubleFromDecimalText(std::string_view number) {
    double value = 0.0;
    // Out of range, fast_float gives the rounded value (an infinity or zero), whichever version
    // of it reports that as an error; a caller validates the text, so nothing else can fail.
    fast_float::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::string ScientificText(double value, int fractionDigits) {
    return fmt::format("{:.{}e}", value, fractionDigits);
}

std::string ShortestText(double value) {
    return fmt::format("{}", value);
}

} // namespace ptable
