#pragma once

// Conversions between the core's plain types and Qt's.

#include "data/Colour.h"
#include "text/Catalogue.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace ptable {

inline QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// A name of the program's tables ("contrast", "en"), which are ASCII.
inline QLatin1String NameText(std::string_view name) {
    return QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

// The message's template in the interface's language.
inline QString ToQString(Message message) {
    return ToQString(Template(message));
}

// A path as the user's system writes it, for a message's place.
inline std::u16string ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdU16String();
}

// A font of `points` at 96 pixels per inch whatever the screen: the window's sizes are screen pixels
// that do not scale, so the text must not either. A family the system lacks ("Verdana" on Linux) is
// asked for by name and fontconfig picks the stand-in. An empty family keeps the application's.
inline QFont PointFont(const QString& family, int points) {
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    return font;
}

} // namespace ptable
