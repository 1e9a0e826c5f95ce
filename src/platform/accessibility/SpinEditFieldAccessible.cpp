#include "platform/accessibility/SpinEditFieldAccessible.h"

#include "platform/accessibility/qt64/TextBoundaries.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace ptable {

namespace {

// A line edit lays its text out this many pixels inside its text margins.
constexpr int FieldTextIndent = 2;

} // namespace

SpinEditFieldAccessible::SpinEditFieldAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* SpinEditFieldAccessible::Field() const {
    return static_cast<QLineEdit*>(widget());
}

int SpinEditFieldAccessible::Limited(int offset) const {
    return std::clamp(offset, 0, characterCount());
}

void* SpinEditFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SpinEditFieldAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value)
        return Field()->text();
    return QAccessibleWidget::text(type);
}

void SpinEditFieldAccessible::setText(QAccessible::Text type, const QString& text) {
    if (type == QAccessible::Value)
        Field()->setText(text);
    else
        QAccessibleWidget::setText(type, text);
}

QAccessible::State SpinEditFieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void SpinEditFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Field()->hasSelectedText())
        return;
    *startOffset = Field()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
}

int SpinEditFieldAccessible::selectionCount() const {
    return Field()->hasSelectedText() ? 1 : 0;
}

void SpinEditFieldAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void SpinEditFieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Field()->deselect();
}

void SpinEditFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int start = Limited(startOffset);
    Field()->setSelection(start, Limited(endOffset) - start);
}

int SpinEditFieldAccessible::cursorPosition() const {
    return Field()->cursorPosition();
}

void SpinEditFieldAccessible::setCursorPosition(int position) {
    Field()->setCursorPosition(Limited(position));
}

QString SpinEditFieldAccessible::text(int startOffset, int endOffset) const {
    const int start = Limited(startOffset);
    const int end = Limited(endOffset);
    return start < end ? Field()->text().mid(start, end - start) : QString();
}

#if PTABLE_QT64_FAULTS
QString SpinEditFieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                  int* startOffset, int* endOffset) const {
    return TextBeside(Field(), offset, boundaryType, TextSide::Before, startOffset, endOffset);
}

QString SpinEditFieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                 int* startOffset, int* endOffset) const {
    return TextBeside(Field(), offset, boundaryType, TextSide::After, startOffset, endOffset);
}

QString SpinEditFieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    return TextBeside(Field(), offset, boundaryType, TextSide::At, startOffset, endOffset);
}
#endif

int SpinEditFieldAccessible::characterCount() const {
    return static_cast<int>(Field()->text().size());
}

// The field's numbers are short: laid out from the left, they never scroll.
QRect SpinEditFieldAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount())
        return {};
    const QString text = Field()->text();
    const QFontMetrics metrics(Field()->font());
    const QRect inside = Field()->contentsRect().marginsRemoved(Field()->textMargins());
    const int x = inside.left() + FieldTextIndent + metrics.horizontalAdvance(text.left(offset));
    const int y = inside.top() + (inside.height() - metrics.height()) / 2;
    const QRect character(x, y, metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
    return character.translated(Field()->mapToGlobal(QPoint(0, 0)));
}

int SpinEditFieldAccessible::offsetAtPoint(const QPoint& point) const {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
}

void SpinEditFieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
    Field()->setCursorPosition(Limited(endIndex));
    Field()->setCursorPosition(Limited(startIndex));
}

// The field's text has no attributes: all of it is one run. A screen reader reads a line run by
// run, so an empty run would leave characters unread.
QString SpinEditFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const bool inText = offset >= 0 && offset < characterCount();
    *startOffset = inText ? 0 : Limited(offset);
    *endOffset = inText ? characterCount() : Limited(offset);
    return {};
}

void SpinEditFieldAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void SpinEditFieldAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void SpinEditFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    const int first = Limited(startOffset);
    const int last = Limited(endOffset);
    const int start = std::min(first, last);
    const int end = std::max(first, last);
    Field()->setText(Field()->text().replace(start, end - start, text));
}

} // namespace ptable
