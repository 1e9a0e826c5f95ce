#include "app/TableView.h"

#include "platform/ImageCanvas.h"
#include "properties/DisplayState.h"
#include "view/HitTest.h"
#include "view/TablePainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace ptable {

TableView::TableView(const DisplayState& state, QWidget* parent)
    : QWidget(parent)
    , state_(state) {
    // The picture covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer shape follows the pointer also while no button is held.
    setMouseTracking(true);
}

QImage TableView::RenderTable() const {
    ImageCanvas canvas(width(), height());
    PaintTable(canvas, state_);
    return canvas.Image();
}

// The picture is built off-screen and copied in one piece, so a half-drawn table never shows.
void TableView::paintEvent(QPaintEvent*) {
    if (state_ != pictureState_ || picture_.size() != size()) {
        picture_ = RenderTable();
        pictureState_ = state_;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

// A double click arrives here too (QWidget's default), so it selects the element twice alike.
void TableView::mousePressEvent(QMouseEvent* event) {
    SelectAt(event->position().toPoint());
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    UpdatePointer(event->position().toPoint());
}

// Any button, with or without modifiers, selects; the table itself is not repainted.
void TableView::SelectAt(QPoint position) {
    const int n = ElementAt(state_.cellWidth, position.x(), position.y());
    if (n != 0)
        emit ElementPressed(n);
}

// The hand shows over every cell, drawn or left blank: a press selects either.
void TableView::UpdatePointer(QPoint position) {
    if (ElementAt(state_.cellWidth, position.x(), position.y()) != 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

} // namespace ptable
