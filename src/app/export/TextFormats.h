#pragma once

// The forms in which the commands that print data give it: text lines, CSV or JSON (`--format`).

#include <array>
#include <cstdint>

namespace ptable::exporttool {

enum class TextFormat : std::uint8_t { Text, Csv, Json };

struct TextFormatName {
    TextFormat format;
    const char* name;
};

// The first is the default.
inline constexpr std::array<TextFormatName, 3> TextFormatNames = {{
    {TextFormat::Text, "text"},
    {TextFormat::Csv, "csv"},
    {TextFormat::Json, "json"},
}};

} // namespace ptable::exporttool
