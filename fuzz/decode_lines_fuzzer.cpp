// DecodeLines on any bytes: one line per line feed plus the text after the last, ASCII kept as it is,
// well-formed UTF-8 kept exactly, and what it gives decodes to itself once written back as UTF-8.
#include "FuzzCheck.h"

#include "data/BuiltinLists.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ptable::fuzz {
namespace {

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The lines as UTF-8, each ended by a line feed; false when a line holds a lone surrogate.
bool Encode(const TextList& lines, std::string& bytes) {
    const auto put = [&](unsigned value) { bytes.push_back(static_cast<char>(value)); };
    for (const std::u16string& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            char32_t cp = line[i];
            if (IsLowSurrogate(line[i]))
                return false;
            if (IsHighSurrogate(line[i])) {
                if (i + 1 == line.size() || !IsLowSurrogate(line[i + 1]))
                    return false;
                cp = 0x10000 + ((cp - 0xD800) << 10) + (line[++i] - 0xDC00);
            }
            if (cp < 0x80) {
                put(cp);
            } else if (cp < 0x800) {
                put(0xC0 | (cp >> 6)), put(0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                put(0xE0 | (cp >> 12)), put(0x80 | ((cp >> 6) & 0x3F)), put(0x80 | (cp & 0x3F));
            } else {
                put(0xF0 | (cp >> 18)), put(0x80 | ((cp >> 12) & 0x3F));
                put(0x80 | ((cp >> 6) & 0x3F)), put(0x80 | (cp & 0x3F));
            }
        }
        bytes.push_back('\n');
    }
    return true;
}

} // namespace
} // namespace ptable::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ptable;
    using namespace ptable::fuzz;
    const TextList lines = DecodeLines(data, size);

    const auto lineFeeds = static_cast<std::size_t>(std::count(data, data + size, '\n'));
    const bool openLast = size > 0 && data[size - 1] != '\n';
    Require(lines.size() == lineFeeds + (openLast ? 1 : 0), "one line per line feed, one for the rest");

    // ASCII bytes are never part of a multi-byte sequence: each comes out as itself, and only the
    // other bytes can turn into replacement characters.
    std::size_t asciiBytes = 0;
    std::size_t replacements = 0;
    for (const std::u16string& line : lines) {
        Require(line.find(u'\n') == std::u16string::npos, "no line feed within a line");
        asciiBytes += static_cast<std::size_t>(
            std::count_if(line.begin(), line.end(), [](char16_t c) { return c < 0x80; }));
        replacements += static_cast<std::size_t>(std::count(line.begin(), line.end(), u'\xFFFD'));
    }
    const auto inputAscii =
        static_cast<std::size_t>(std::count_if(data, data + size, [](std::uint8_t b) { return b < 0x80; }));
    Require(asciiBytes + lineFeeds == inputAscii, "every ASCII byte kept");
    Require(replacements <= size - inputAscii, "at most one replacement per other byte");

    std::string encoded;
    Require(Encode(lines, encoded), "surrogates only in pairs");
    if (openLast)
        encoded.pop_back();
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Without a replacement character the input was well-formed, and must come back byte for byte.
    if (replacements == 0)
        Require(encoded == input, "well-formed UTF-8 kept exactly");
    const auto* encodedBytes = reinterpret_cast<const unsigned char*>(encoded.data());
    Require(DecodeLines(encodedBytes, encoded.size()) == lines, "the decoded lines decode to themselves");
    return 0;
}
