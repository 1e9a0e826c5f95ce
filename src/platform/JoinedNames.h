#pragma once

#include "platform/QtConversions.h"
#include "text/NamedValues.h"

#include <QString>

#include <cstddef>
#include <iterator>

namespace ptable {

// The names a table's rows give (`nameOf(row)`) joined by `separator`, "png|svg|pdf", and the last
// two by `beforeLast`, "captions, names or data". Help, usage lines and errors list a table's names
// through it, so that a new row shows in all of them.
template <typename Rows, typename NameOf>
QString JoinedNames(const Rows& rows, NameOf nameOf, const QString& separator, const QString& beforeLast) {
    QString joined;
    const std::size_t count = std::size(rows);
    std::size_t k = 0;
    for (const auto& row : rows) {
        if (k > 0)
            joined += k + 1 == count ? beforeLast : separator;
        joined += nameOf(row);
        ++k;
    }
    return joined;
}

template <typename Rows, typename NameOf>
QString JoinedNames(const Rows& rows, NameOf nameOf, const QString& separator) {
    return JoinedNames(rows, nameOf, separator, separator);
}

// The names of a table of named values, "long|short".
template <typename Value, std::size_t Count>
QString JoinedNames(const NamedValues<Value, Count>& table, const QString& separator) {
    return JoinedNames(
        table, [](const NamedValue<Value>& row) { return NameText(row.name); }, separator);
}

} // namespace ptable
