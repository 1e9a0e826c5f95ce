#include "platform/SpinEdit.h"

#include "data/TextHelpers.h"
#include "platform/QtConversions.h"
#include "text/Catalogue.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace ptable {

namespace {

// The arrows' width in pixels, as in the window system's spin edits.
constexpr int ArrowWidth = 15;

std::optional<int> WholeNumber(const QString& text) {
    const IntegerParse parse = ParseInteger(text.toStdU16String());
    if (parse.errorPosition != 0)
        return std::nullopt;
    return parse.value;
}

// Digits, signs, the decimal separator of the user's locale (a number being typed may pass
// through one) and control characters, which are editing commands rather than text.
bool MayBeTyped(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x20 || code == 0x7F)
        return true;
    if ((code >= u'0' && code <= u'9') || code == u'+' || code == u'-')
        return true;
    return QLocale().decimalPoint().contains(c);
}

// The reasons for which QLineEdit selects its text on taking the focus.
bool SelectsOnFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent)
    , edit_(new QLineEdit(this))
    , up_(ArrowButton(Qt::UpArrow, edit_))
    , down_(ArrowButton(Qt::DownArrow, edit_))
    , typingPause_(new QTimer(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    edit_->setTextMargins(0, 0, ArrowWidth, 0);
    edit_->setText(QStringLiteral("0"));
    acceptedText_ = edit_->text();
    connect(edit_, &QLineEdit::textChanged, this, &SpinEdit::TakeText);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(TypingPause);
    connect(edit_, &QLineEdit::textEdited, typingPause_, qOverload<>(&QTimer::start));
    connect(typingPause_, &QTimer::timeout, this, &SpinEdit::Typed);
    // Pressing an arrow puts the focus in the edit, as a click on any part of the control does; a
    // spin edit that held the focus before loses it and brings its number into its range.
    for (QToolButton* arrow : {up_, down_})
        connect(arrow, &QToolButton::pressed, this, [this] { edit_->setFocus(Qt::MouseFocusReason); });
    up_->setAccessibleName(ToQString(Template(Message::StepUpName)));
    down_->setAccessibleName(ToQString(Template(Message::StepDownName)));
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SpinEdit::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
}

void SpinEdit::HoldWithinRange() {
    heldWithinRange_ = true;
}

int SpinEdit::Value() const {
    return WholeNumber(edit_->text()).value_or(minimum_);
}

void SpinEdit::SetValue(int value) {
    edit_->setText(QString::number(std::clamp(value, minimum_, maximum_)));
}

QString SpinEdit::Text() const {
    return edit_->text();
}

void SpinEdit::SetText(const QString& text) {
    edit_->setText(text);
}

void SpinEdit::StepBy(int steps) {
    // 64-bit, so that a typed 2147483647 steps up without overflow.
    const std::int64_t stepped = std::int64_t{Value()} + steps;
    // The new value is said in full (Stepped), and a selected number stays selected over the new
    // one, as a spin box keeps it, all untold: a screen reader that found the selection gone when it
    // read the new text would say "text unselected", and whether it reads it before or after the
    // selection came back depended on its timing.
    const bool selected = edit_->hasSelectedText();
    SelectUntold(false);
    SetValue(static_cast<int>(std::clamp<std::int64_t>(stepped, minimum_, maximum_)));
    if (selected)
        SelectUntold(true);
    emit Stepped();
}

QSize SpinEdit::sizeHint() const {
    // Room for a signed four-digit number beside the arrows, as tall as a line edit.
    const int digits = edit_->fontMetrics().horizontalAdvance(QStringLiteral("-0000"));
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    return {digits + frame + 6 + ArrowWidth, edit_->sizeHint().height()};
}

QSize SpinEdit::minimumSizeHint() const {
    return {ArrowWidth + 16, edit_->minimumSizeHint().height()};
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress)
            return FilterKey(static_cast<const QKeyEvent&>(*event));
        if (event->type() == QEvent::FocusIn &&
            SelectsOnFocus(static_cast<const QFocusEvent&>(*event).reason())) {
            SelectAfterFocus();
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            // What was typed is not said once the focus is elsewhere.
            typingPause_->stop();
            // Switching to another window or opening a menu is not leaving the control.
            const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                LimitToRange();
                SelectUntold(false);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// QLineEdit drops its selection as it loses the focus, and a screen reader, told of that while the
// field still has the focus, says "text unselected" as the user leaves; so it does for a step that
// replaces the selected number. The selection goes first, without a word to assistive technology:
// the line's control, whose signals tell it, is quiet.
namespace {

// The line edit's own control, whose signals tell assistive technology of its selection.
QObject* LineControlOf(const QLineEdit& edit) {
    for (QObject* child : edit.children())
        if (child->inherits("QWidgetLineControl"))
            return child;
    return nullptr;
}

} // namespace

void SpinEdit::SelectUntold(bool whole) {
    if (!whole && !edit_->hasSelectedText())
        return;
    QObject* control = LineControlOf(*edit_);
    if (control == nullptr)
        return;
    {
        const QSignalBlocker quiet(control);
        if (whole)
            edit_->selectAll();
        else
            edit_->deselect();
    }
    edit_->update();
}

// QLineEdit selects its text on such a focus while taking it, before assistive technology is told
// of the focus: a screen reader then speaks the selected number, and the focused field with it
// once more. The text is selected as QLineEdit would, once the focus has been told.
void SpinEdit::SelectAfterFocus() {
    QFocusEvent unselecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(edit_, &unselecting);
    QMetaObject::invokeMethod(
        edit_,
        [edit = edit_] {
            if (edit->hasFocus() && !edit->hasSelectedText())
                edit->selectAll();
        },
        Qt::QueuedConnection);
}

bool SpinEdit::FilterKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
        StepBy(1);
        return true;
    case Qt::Key_Down:
        StepBy(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QApplication::beep();
        return true;
    default:
        break;
    }
    const QString typed = key.text();
    if (!std::all_of(typed.begin(), typed.end(), MayBeTyped)) {
        QApplication::beep();
        return true;
    }
    return false;
}

void SpinEdit::TakeText(const QString& text) {
    const std::optional<int> number = WholeNumber(text);
    if (heldWithinRange_ && number && (*number < minimum_ || *number > maximum_)) {
        // The cursor goes back to where it stood before the characters the change added.
        const auto added = static_cast<int>(std::max<qsizetype>(0, text.size() - acceptedText_.size()));
        const auto cursor = std::clamp<qsizetype>(edit_->cursorPosition() - added, 0, acceptedText_.size());
        const QSignalBlocker quiet(edit_);
        edit_->setText(acceptedText_);
        edit_->setCursorPosition(static_cast<int>(cursor));
        QApplication::beep();
        return;
    }
    acceptedText_ = text;
    emit Changed();
}

void SpinEdit::LimitToRange() {
    // A text that is not a number stays: it still reads as the minimum.
    const std::optional<int> number = WholeNumber(edit_->text());
    if (number && (*number < minimum_ || *number > maximum_))
        SetValue(*number);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    edit_->setGeometry(rect());
    // The arrows sit inside the edit's frame on its right, one above the other.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    const int inner = std::max(2, height() - 2 * frame);
    const int x = width() - frame - ArrowWidth;
    up_->setGeometry(x, frame, ArrowWidth, inner / 2);
    down_->setGeometry(x, frame + inner / 2, ArrowWidth, inner - inner / 2);
}

} // namespace ptable
