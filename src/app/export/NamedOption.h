#pragma once

// The options whose value is one of a table's names, the first the default (--palette, --layout,
// --language): their help, usage and default from the table, and their reading in any case.

#include "app/export/Arguments.h"
#include "app/files/Console.h"
#include "platform/JoinedNames.h"

#include <QCommandLineParser>

#include <optional>

namespace ptable::exporttool {

// `option` with the table's names in its usage and for the %1 of its help, and its default.
template <typename Value, std::size_t Count>
CommandOption NamedOption(const NamedValues<Value, Count>& table, CommandOption option) {
    option.usageValue = JoinedNames(table, QStringLiteral("|"));
    option.help = option.help.arg(option.usageValue);
    option.defaultValue = NameText(table.front().name);
    return option;
}

// The value named `text` in any case; nothing for another name.
template <typename Value, std::size_t Count>
std::optional<Value> ValueNamedInAnyCase(const NamedValues<Value, Count>& table, const QString& text) {
    for (const NamedValue<Value>& row : table)
        if (text.compare(NameText(row.name), Qt::CaseInsensitive) == 0)
            return row.value;
    return std::nullopt;
}

// The value the parser's option `name` names (any case), the first when it is not given; prints
// one line and gives nothing for another name.
template <typename Value, std::size_t Count>
std::optional<Value> ReadNamedOption(const QCommandLineParser& parser, const QString& name,
                                     const NamedValues<Value, Count>& table) {
    if (!parser.isSet(name))
        return table.front().value;
    const QString text = parser.value(name);
    if (const std::optional<Value> value = ValueNamedInAnyCase(table, text))
        return value;
    PrintError(
        QStringLiteral("--%1 takes %2, not '%3'").arg(name, JoinedNames(table, QStringLiteral("|")), text));
    return std::nullopt;
}

} // namespace ptable::exporttool
