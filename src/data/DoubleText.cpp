#include "data/DoubleText.h"

#include <fast_float/fast_float.h>

// {fmt} is used header-only, so neither build links a library for it.
#define FMT_HEADER_ONLY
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

} // namespace ptable
