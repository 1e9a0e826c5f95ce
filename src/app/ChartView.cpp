#include "app/ChartView.h"

#include <QPainter>

namespace ptable {

ChartView::ChartView(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
}

} // namespace ptable
