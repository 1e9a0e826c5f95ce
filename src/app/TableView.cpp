#include "app/TableView.h"

#include "data/ElementTable.h"
#include "platform/QtConversions.h"
#include "platform/ScaledPicture.h"
#include "properties/DisplayState.h"
#include "view/ControlCaptions.h"
#include "view/HitTest.h"
#include "view/TableGeometry.h"
#include "view/TableNavigation.h"
#include "view/TablePainter.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace ptable {

namespace {

// The selection mark: a frame of black lined with white along the cell's edges, seen on every
// cell colour; the focus mark is a dashed line of black on white just inside it, clear of the
// cell's number.
constexpr int SelectionFrame = 2;

// Where what is typed shows in the short form: left of the legend, above the period labels.
const QRect SearchCornerInShortForm(4, 36, 180, 18);

QRect ToQRect(PixelRect area) {
    return {area.left, area.top, area.width, area.height};
}

// A frame `thickness` pixels wide along the inside of `area`.
void Frame(QPainter& painter, QRect area, int thickness, QColor colour) {
    painter.fillRect(area.left(), area.top(), area.width(), thickness, colour);
    painter.fillRect(area.left(), area.bottom() - thickness + 1, area.width(), thickness, colour);
    painter.fillRect(area.left(), area.top(), thickness, area.height(), colour);
    painter.fillRect(area.right() - thickness + 1, area.top(), thickness, area.height(), colour);
}

std::optional<Step> StepOfKey(const QKeyEvent& key) {
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    switch (key.key()) {
    case Qt::Key_Left:
        return Step::Left;
    case Qt::Key_Right:
        return Step::Right;
    case Qt::Key_Up:
        return Step::Up;
    case Qt::Key_Down:
        return Step::Down;
    case Qt::Key_Home:
        return control ? Step::FirstOfAll : Step::RowStart;
    case Qt::Key_End:
        return control ? Step::LastOfAll : Step::RowEnd;
    default:
        return std::nullopt;
    }
}

// Letters and digits typed without Ctrl or Alt: what a search may be made of.
bool IsSearchText(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

std::chrono::milliseconds Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

TableView::TableView(QWidget* parent, TableLayout layout)
    : ElementGridWidget(parent)
    , layout_(layout)
    , searchLabel_(new QLabel(this)) {
    // The picture covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer shape follows the pointer also while no button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // What is typed shows in the empty corner left of the lanthanoid and actinoid rows while the
    // search goes on.
    searchLabel_->setTextFormat(Qt::PlainText);
    searchLabel_->setAutoFillBackground(true);
    searchLabel_->hide();
    searchShown_.setSingleShot(true);
    searchShown_.setInterval(TypedSearch::Pause);
    connect(&searchShown_, &QTimer::timeout, this, &TableView::EndSearch);
}

void TableView::SetState(const DisplayState& state) {
    state_ = state;
    update();
    emit StateChanged();
}

QImage TableView::RenderTable(qreal scale) const {
    return PaintScaledPicture(width(), height(), scale,
                              [this](Canvas& canvas) { PaintTable(canvas, state_, layout_); });
}

void TableView::PaintAhead(const DisplayState& state) {
    spare_ = PaintOverSpare(state, devicePixelRatioF());
}

QImage TableView::PaintOverSpare(const DisplayState& state, qreal scale) {
    return PaintScaledPicture(
        width(), height(), scale, [this, &state](Canvas& canvas) { PaintTable(canvas, state, layout_); },
        std::move(spare_));
}

void TableView::SetSelectedElement(int n) {
    const int previous = selectedElement_;
    UpdateCell(previous);
    selectedElement_ = n;
    UpdateCell(n);
    if (n >= 1 && n <= ElementCount)
        SetFocusedElement(n);
    emit ElementSelected(n, previous);
}

void TableView::SetFocusedElement(int n) {
    if (n < 1 || n > ElementCount || n == focusedElement_)
        return;
    UpdateCell(focusedElement_);
    focusedElement_ = n;
    UpdateCell(n);
    if (hasFocus())
        emit ElementFocused(n);
}

QString TableView::SearchText() const {
    return QString::fromStdU16String(search_.Text());
}

// The picture is built off-screen and copied in one piece, so a half-drawn table never shows. It is
// drawn at the screen's density, so that a scaled screen shows it sharp and not enlarged.
// The picture is kept until the state, the size or the screen's density changes, so an expose
// with nothing changed only copies it. The marks are drawn over the copy.
void TableView::paintEvent(QPaintEvent*) {
    const qreal scale = devicePixelRatioF();
    const bool first = !pictureState_.has_value();
    if (state_ != pictureState_ || picture_.deviceIndependentSize() != QSizeF(size()) ||
        picture_.devicePixelRatio() != scale) {
        spare_ = std::exchange(picture_, PaintOverSpare(state_, scale));
        pictureState_ = state_;
    }
    QPainter painter(this);
    DrawPicture(painter, picture_);
    if (selectedElement_ != 0) {
        const QRect cell = ToQRect(CellArea(layout_, state_.cellWidth, selectedElement_));
        Frame(painter, cell, SelectionFrame, Qt::black);
        Frame(painter, cell.adjusted(SelectionFrame, SelectionFrame, -SelectionFrame, -SelectionFrame), 1,
              Qt::white);
    }
    if (hasFocus()) {
        // A stroked QRect covers its right and bottom edges too.
        const int inset = SelectionFrame + 1;
        const QRect mark = ToQRect(CellArea(layout_, state_.cellWidth, focusedElement_))
                               .adjusted(inset, inset, -inset - 1, -inset - 1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(mark);
    }
    if (first)
        emit FirstPictureShown();
}

// A double click arrives here too (QWidget's default), so it selects the element twice alike.
void TableView::mousePressEvent(QMouseEvent* event) {
    SelectAt(event->position().toPoint());
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    UpdatePointer(event->position().toPoint());
}

void TableView::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<Step> step = StepOfKey(*event)) {
        EndSearch();
        SetFocusedElement(StepFrom(layout_, focusedElement_, *step));
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        EndSearch();
        emit ElementPressed(focusedElement_);
        return;
    case Qt::Key_Escape:
        if (search_.Text().empty())
            break;
        EndSearch();
        return;
    default:
        if (!IsSearchText(*event))
            break;
        Search(event->text());
        return;
    }
    QWidget::keyPressEvent(event);
}

// Qt tells assistive technology of the view's focus after this handler, so the element's focus is
// told once the event loop runs again.
void TableView::focusInEvent(QFocusEvent* event) {
    UpdateCell(focusedElement_);
    QWidget::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                emit ElementFocused(focusedElement_);
        },
        Qt::QueuedConnection);
}

void TableView::focusOutEvent(QFocusEvent* event) {
    EndSearch();
    UpdateCell(focusedElement_);
    QWidget::focusOutEvent(event);
}

// Any button, with or without modifiers, selects; the selection mark follows.
void TableView::SelectAt(QPoint position) {
    const int n = ElementAt(layout_, state_.cellWidth, position.x(), position.y());
    if (n != 0)
        emit ElementPressed(n);
}

// The hand shows over every cell, drawn or left blank: a press selects either.
void TableView::UpdatePointer(QPoint position) {
    if (ElementAt(layout_, state_.cellWidth, position.x(), position.y()) != 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

// The focus moves to what the text typed so far finds; a text that finds nothing leaves it.
void TableView::Search(const QString& typed) {
    const int found = search_.Type(typed.toStdU16String(), Now());
    SetFocusedElement(found);
    searchLabel_->setText(ToQString(SearchCaption()) + SearchText() +
                          (found == 0 ? ToQString(NothingFoundMark()) : QString()));
    if (layout_ == TableLayout::Short) {
        // The short form's empty corner is the one left of the legend.
        searchLabel_->setGeometry(SearchCornerInShortForm);
    } else {
        const PixelRect corner = CellArea(state_.cellWidth, 1);
        searchLabel_->setGeometry(corner.left + 2, LanthanoidRowY - HalfCellHeight, 3 * state_.cellWidth - 4,
                                  searchLabel_->sizeHint().height());
    }
    searchLabel_->show();
    searchShown_.start();
}

void TableView::EndSearch() {
    search_.Clear();
    searchShown_.stop();
    searchLabel_->hide();
}

void TableView::UpdateCell(int n) {
    if (n >= 1 && n <= ElementCount)
        update(ToQRect(CellArea(layout_, state_.cellWidth, n)));
}

} // namespace ptable
