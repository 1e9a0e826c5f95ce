#pragma once

// A series' window: its members in a row that the arrow keys, Home and End and the mouse move in,
// each read by a screen reader with its value ("Zn: −0,7618 В"), with the series' title above and
// what its order tells below.

#include "app/ReferenceWindow.h"
#include "reference/ReferenceLists.h"

class QListWidget;

namespace ptable {

class SeriesWindow : public ReferenceWindow {
    Q_OBJECT

public:
    SeriesWindow(QWidget* parent, Series series);

    Series Shown() const { return series_; }
    QListWidget* Members() const { return members_; }

    int PictureWidth() const override;
    int PictureHeight() const override;
    std::function<void(Canvas&)> Picture() const override;
    QString Text() const override;

private:
    Series series_;
    QListWidget* members_;
};

// The window's title for the series, as the menu names it without the ellipsis.
QString SeriesWindowTitle(Series series);

} // namespace ptable
