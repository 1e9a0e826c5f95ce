#pragma once

#include <QImage>
#include <QWidget>

namespace ptable {

// The isotope chart's view: white until a picture is given, then that picture at (0, 0).
// It keeps the picture, so covering and uncovering the window does not wipe the chart. It takes
// the keyboard focus, so that a screen reader reaches it, and then shows a dashed frame.
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent);

    // Replaces the chart; a null image makes the area white again.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage picture_;
};

} // namespace ptable
