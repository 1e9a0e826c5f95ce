#pragma once

#include "data/SheetLine.h"

#include <QFont>
#include <QListWidget>

#include <vector>

namespace ptable {

// A borderless white list of text lines in which a TAB moves on to the next tab stop, so that
// values after a label line up in one column. The tab width is given, as for the window system's
// list boxes, in dialog units of a quarter of the average width of the font's Latin letters: with
// the window's 12-pixel font that average is 7 pixels and a tab width of 140 puts a stop every
// 245 pixels, 0 leaves Qt's default stops. Items are 14 pixels high.
class TabbedListBox : public QListWidget {
    Q_OBJECT

public:
    static constexpr int ItemHeight = 14;

    explicit TabbedListBox(QWidget* parent = nullptr);

    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int dialogUnits);
    // The distance between tab stops in pixels in the current font; 0 for Qt's default stops.
    int TabStopPixels() const;

    // A screen reader is given each line as a sheet's line is spoken ("label: value"), unless its
    // item's Qt::AccessibleTextRole is set.
    void SetLines(const std::vector<SheetLine>& lines);
    std::vector<SheetLine> SheetLines() const;

private:
    int tabWidth_ = 140;
    // The average letter width and the font it was measured in: every line's paint asks for the
    // tab stop, and measuring the letters shapes them anew each time.
    mutable QFont measuredFont_;
    mutable int averageLetterWidth_ = -1;
};

} // namespace ptable
