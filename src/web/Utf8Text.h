#pragma once

#include <string>
#include <string_view>

namespace ptable {

// The core's UTF-16 text as UTF-8, which embind hands to JavaScript as a string and node prints;
// a lone surrogate becomes U+FFFD.
std::string Utf8Text(std::u16string_view text);

// What the page types, which embind hands over as UTF-8, as the core's UTF-16 text; a byte that
// does not begin a well-formed sequence becomes U+FFFD.
std::u16string Utf16Text(std::string_view bytes);

} // namespace ptable
