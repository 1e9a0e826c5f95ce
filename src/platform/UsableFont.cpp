#include "platform/UsableFont.h"

#include "platform/QtConversions.h"
#include "view/ProgramFont.h"

#include <QFontMetrics>

namespace ptable {

bool HasUsableFont() {
    // The family the program asks for: a stand-in or a fallback font that has the characters counts.
    const QFontMetrics metrics(PointFont(ToQString(ProgramFontName), TableFontPoints));
    for (const QChar c : QStringLiteral("7FeЖ"))
        if (!metrics.inFont(c))
            return false;
    return true;
}

} // namespace ptable
