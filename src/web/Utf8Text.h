#pragma once

#include <string>
#include <string_view>

namespace ptable {

// The core's UTF-16 text as UTF-8, which embind hands to JavaScript as a string and node prints;
// a lone surrogate becomes U+FFFD.
std::string Utf8Text(std::u16string_view text);

} // namespace ptable
