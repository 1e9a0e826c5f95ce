#pragma once

#include <QListWidget>
#include <QStringList>

namespace ptable::fixtures {

// The texts a list shows, one per row: a sheet's lines with the TAB before each value.
inline QStringList ShownLines(const QListWidget& list) {
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines.append(list.item(row)->text());
    return lines;
}

} // namespace ptable::fixtures
