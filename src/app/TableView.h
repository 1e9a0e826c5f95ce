#pragma once

#include "platform/accessibility/ElementGridWidget.h"
#include "properties/DisplayState.h"
#include "view/ElementSearch.h"
#include "view/TableLayout.h"

#include <QImage>
#include <QTimer>

#include <optional>

class QLabel;

namespace ptable {

// The table's view: a picture painted from the display state it is given. Its cells are not
// controls; the mouse handlers find the element under the pointer by position.
// With the keyboard it is a grid of elements (view/TableNavigation.h): one element holds the
// focus, the arrows and Home/End move it, typing finds an element (view/ElementSearch.h), and
// Enter or Space selects the focused element as a press on its cell does. Over the picture it
// marks the selected element, and the focused one while the view has the keyboard focus. It owns
// both and tells of their changes through its signals (platform/accessibility/ElementGridWidget.h).
class TableView : public ElementGridWidget {
    Q_OBJECT

public:
    // The view of the table in the form `layout`, its grid and its pictures that form's.
    explicit TableView(QWidget* parent, TableLayout layout = TableLayout::Long);

    TableLayout Layout() const override { return layout_; }

    // Stores the state to show and schedules a repaint.
    void SetState(const DisplayState& state);

    // The whole picture at the view's size, built afresh from the display state: what every paint
    // of the view shows when no element is selected and the view lacks the keyboard focus. Above
    // scale 1 it has that many device pixels per pixel of the view.
    QImage RenderTable(qreal scale = 1.0) const;
    // Paints the table in `state` off-screen at the view's density and drops the picture: its cells
    // and texts stay kept (platform/AreaStore.h, platform/CachedFont.h), so that a paint of that
    // state later copies them instead of shaping and drawing them afresh.
    void PaintAhead(const DisplayState& state);

    const DisplayState& State() const override { return state_; }
    // The element whose sheet the window shows, 0 before the first selection. Selecting an element
    // also gives it the focus among the elements.
    int SelectedElement() const override { return selectedElement_; }
    void SetSelectedElement(int n);
    // The element that holds the focus among the elements, 1..118; hydrogen at first.
    int FocusedElement() const override { return focusedElement_; }
    void SetFocusedElement(int n);
    // The text typed to find an element, empty when no search goes on.
    QString SearchText() const;

signals:
    // The view has shown its first picture.
    void FirstPictureShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SelectAt(QPoint position);
    void UpdatePointer(QPoint position);
    void Search(const QString& typed);
    void EndSearch();
    void UpdateCell(int n);
    // The table in `state` at the view's size and this scale, painted over the spare picture.
    QImage PaintOverSpare(const DisplayState& state, qreal scale);

    TableLayout layout_;
    DisplayState state_;
    int selectedElement_ = 0;
    int focusedElement_ = 1;
    TypedSearch search_;
    QLabel* searchLabel_;
    QTimer searchShown_;
    // The picture last shown and the state it was painted from: an expose with the state unchanged
    // only copies it.
    QImage picture_;
    std::optional<DisplayState> pictureState_;
    // The picture shown before it, painted over by the next paint: a new picture of a few
    // megabytes would touch its pages for the first time, which costs more than drawing it.
    QImage spare_;
};

} // namespace ptable
