#include "data/CsvText.h"

#include <cstddef>
#include <string_view>

namespace ptable {

namespace {

constexpr std::u16string_view RecordEnd = u"\r\n";

std::u16string TextField(std::u16string_view text) {
    if (text.find_first_of(u",\"\r\n") == std::u16string_view::npos)
        return std::u16string(text);
    std::u16string quoted = u"\"";
    for (const char16_t c : text) {
        if (c == u'"')
            quoted += u'"';
        quoted += c;
    }
    return quoted + u'"';
}

std::u16string Field(const DataCell& cell) {
    if (const auto* number = std::get_if<double>(&cell))
        return NumberText(*number);
    if (const auto* text = std::get_if<std::u16string>(&cell))
        return TextField(*text);
    return {};
}

template <typename Fields, typename ToField>
void AppendRecord(std::u16string& csv, const Fields& fields, ToField toField) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            csv += u',';
        csv += toField(fields[k]);
    }
    csv += RecordEnd;
}

} // namespace

std::u16string CsvText(const DataRows& data) {
    std::u16string csv;
    AppendRecord(csv, data.keys, [](std::u16string_view key) { return TextField(key); });
    for (const std::vector<DataCell>& row : data.rows)
        AppendRecord(csv, row, [](const DataCell& cell) { return Field(cell); });
    return csv;
}

} // namespace ptable
