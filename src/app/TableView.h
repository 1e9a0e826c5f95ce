#pragma once

#include "properties/DisplayState.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace ptable {

// The table's view: a picture painted from the display state it is given. Its cells are not
// controls; the mouse handlers find the element under the pointer by position.
class TableView : public QWidget {
    Q_OBJECT

public:
    explicit TableView(QWidget* parent);

    // Stores the state to show and schedules a repaint.
    void SetState(const DisplayState& state);

    // The whole picture at the view's size, built afresh from the display state: what every paint
    // of the view shows. Above scale 1 it has that many device pixels per pixel of the view.
    QImage RenderTable(qreal scale = 1.0) const;

    const DisplayState& State() const { return state_; }
    // The element whose sheet the window shows, 0 before the first selection; kept for assistive
    // technology (app/TableAccessible.h), the picture does not show it.
    int SelectedElement() const { return selectedElement_; }
    void SetSelectedElement(int n) { selectedElement_ = n; }

signals:
    // A mouse button went down over element n (1..118).
    void ElementPressed(int n);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SelectAt(QPoint position);
    void UpdatePointer(QPoint position);

    DisplayState state_;
    int selectedElement_ = 0;
    // The picture last shown and the state it was painted from: an expose with the state unchanged
    // only copies it.
    QImage picture_;
    std::optional<DisplayState> pictureState_;
};

} // namespace ptable
