#pragma once

// What makes a template sound (text/Catalogue.h gives its syntax): every place is closed, a plural
// choice lists as many forms as the language has, a gender choice three, and a translation fills
// the same places as its source. Checked over every table when the catalogue is compiled.

#include "text/Language.h"
#include "text/Plural.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ptable {

constexpr bool IsPlaceDigit(char16_t c) {
    return c >= u'1' && c <= u'9';
}

// The set of argument numbers the template uses, bit k for {k}; ~0 when a place is malformed.
constexpr std::uint32_t PlacesOf(std::u16string_view pattern, Language language) {
    constexpr std::uint32_t Malformed = ~std::uint32_t{0};
    std::uint32_t places = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'{' || i + 1 >= pattern.size() || !IsPlaceDigit(pattern[i + 1]))
            continue;
        const std::size_t close = pattern.find(u'}', i);
        if (close == std::u16string_view::npos || i + 2 >= pattern.size())
            return Malformed;
        const char16_t kind = pattern[i + 2];
        if (kind == u'#' || kind == u'?') {
            int forms = 1;
            for (std::size_t k = i + 3; k < close; ++k)
                forms += pattern[k] == u'|' ? 1 : 0;
            const int wanted = kind == u'#' ? PluralFormCount(language) : GenderFormCount;
            if (forms != wanted)
                return Malformed;
        } else if (close != i + 2) {
            return Malformed;
        }
        places |= std::uint32_t{1} << (pattern[i + 1] - u'0');
        i = close;
    }
    return places;
}

} // namespace ptable
