#pragma once

// The forms in which the commands that print data give it: text lines, CSV or JSON (`--format`).

#include "platform/JoinedNames.h"

#include <QLatin1String>
#include <QString>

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

// The formats' names joined by `separator`: "text|csv|json".
inline QString TextFormatList(const QString& separator) {
    return JoinedNames(
        TextFormatNames, [](const TextFormatName& f) { return QLatin1String(f.name); }, separator);
}

} // namespace ptable::exporttool
