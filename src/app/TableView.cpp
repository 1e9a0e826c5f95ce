#include "app/TableView.h"

#include "platform/ScaledPicture.h"
#include "properties/DisplayState.h"
#include "view/HitTest.h"
#include "view/TablePainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace ptable {

TableView::TableView(QWidget* parent)
    : QWidget(parent) {
    // The picture covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer shape follows the pointer also while no button is held.
    setMouseTracking(true);
}

void TableView::SetState(const DisplayState& state) {
    state_ = state;
    update();
}

QImage TableView::RenderTable(qreal scale) const {
    return PaintScaledPicture(width(), height(), scale,
                              [this](Canvas& canvas) { PaintTable(canvas, state_); });
}

// The picture is built off-screen and copied in one piece, so a half-drawn table never shows. It is
// drawn at the screen's density, so that a scaled screen shows it sharp and not enlarged.
// The picture is kept until the state, the size or the screen's density changes, so an expose
// with nothing changed only copies it.
void TableView::paintEvent(QPaintEvent*) {
    const qreal scale = devicePixelRatioF();
    if (state_ != pictureState_ || picture_.deviceIndependentSize() != QSizeF(size()) ||
        picture_.devicePixelRatio() != scale) {
        picture_ = RenderTable(scale);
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
