#pragma once

// The forms in which the commands that print data give it: text lines, CSV or JSON (`--format`).

#include "text/NamedValues.h"

#include <cstdint>

namespace ptable::exporttool {

enum class TextFormat : std::uint8_t { Text, Csv, Json };

// The first is the default.
inline constexpr NamedValues<TextFormat, 3> TextFormatNames = {{
    {TextFormat::Text, "text"},
    {TextFormat::Csv, "csv"},
    {TextFormat::Json, "json"},
}};

} // namespace ptable::exporttool
