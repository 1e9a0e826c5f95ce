#include "data/JsonText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace ptable {

namespace {

// The characters JSON writes with a short escape.
constexpr std::array<std::pair<char16_t, std::u16string_view>, 5> ShortEscapes = {{
    {u'"', u"\\\""},
    {u'\\', u"\\\\"},
    {u'\n', u"\\n"},
    {u'\r', u"\\r"},
    {u'\t', u"\\t"},
}};

std::u16string String(std::u16string_view text) {
    constexpr std::u16string_view hexDigits = u"0123456789abcdef";
    std::u16string json = u"\"";
    for (const char16_t c : text) {
        const auto* escape = std::find_if(ShortEscapes.begin(), ShortEscapes.end(),
                                          [c](const auto& entry) { return entry.first == c; });
        if (escape != ShortEscapes.end()) {
            json += escape->second;
        } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            // The other C0 controls must be escaped; DEL and C1 are, so that no reader shows them raw.
            json += u"\\u00";
            json += hexDigits[c >> 4];
            json += hexDigits[c & 0xF];
        } else {
            json += c;
        }
    }
    return json + u'"';
}

std::u16string Value(const DataCell& cell) {
    if (const auto* number = std::get_if<double>(&cell))
        return NumberText(*number);
    if (const auto* text = std::get_if<std::u16string>(&cell))
        return String(*text);
    return u"null";
}

} // namespace

std::u16string JsonText(const DataRows& data) {
    std::u16string json = u"[";
    for (std::size_t r = 0; r < data.rows.size(); ++r) {
        json += r == 0 ? u"\n{" : u",\n{";
        const std::vector<DataCell>& row = data.rows[r];
        for (std::size_t k = 0; k < data.keys.size() && k < row.size(); ++k) {
            if (k > 0)
                json += u", ";
            json += String(data.keys[k]) + u": " + Value(row[k]);
        }
        json += u'}';
    }
    return json + u"\n]\n";
}

} // namespace ptable
