#pragma once

#include <QWidget>

namespace ptable {

class TableView;

// The short form of the table in a window of its own, beside the main window: at 966 x 662 pixels
// it keeps its cells readable on a 1366 x 768 screen, which the long table's place (889 x 410)
// could not with fifteen rows of cells that carry four texts each. Its view shows the main
// window's display state and selection; a press on a cell selects the element there.
class ShortTableWindow : public QWidget {
    Q_OBJECT

public:
    explicit ShortTableWindow(QWidget* mainWindow);

    TableView* Table() const { return table_; }

signals:
    // The window was shown or closed.
    void Shown(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TableView* table_;
};

} // namespace ptable
