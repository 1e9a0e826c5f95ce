#pragma once

#include "app/HeadingColour.h"

#include <QLabel>

namespace ptable {

// The element's heading as the detail area shows it: plain text, 19 pixels bold italic in the
// heading's navy, in the label's own font otherwise.
inline void MakeHeading(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
    QFont font = label.font();
    font.setPixelSize(19);
    font.setBold(true);
    font.setItalic(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, HeadingNavy);
    label.setPalette(palette);
}

} // namespace ptable
