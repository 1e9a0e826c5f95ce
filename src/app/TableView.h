#pragma once

#include <QImage>
#include <QWidget>

namespace ptable {

struct DisplayState;

// The table's paint box `PB1`: a picture that the program paints from the window's display state.
// Its cells are not controls; the mouse handlers find the element under the pointer by position.
class TableView : public QWidget {
    Q_OBJECT

public:
    // The view reads `state` on every paint; the window owns it and outlives the view.
    TableView(const DisplayState& state, QWidget* parent);

    // The whole picture at the view's size, built afresh from the display state: what every paint
    // of the view shows.
    QImage RenderTable() const;

signals:
    // A mouse button went down over element n (1..118).
    void elementPressed(int n);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void PB1P();
    void PB1M(QPoint position);
    void PB1MouseMove(QPoint position);

    const DisplayState& state_;
};

} // namespace ptable
