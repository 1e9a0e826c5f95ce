#include "platform/accessibility/qt64/TextBoundaries.h"

#include "data/TextItems.h"

#include <QLineEdit>

#include <optional>
#include <string_view>

namespace ptable {

namespace {

// The offsets AT-SPI gives a meaning of their own: the caret and the end of the text.
constexpr int CaretOffset = -2;
constexpr int EndOffset = -1;

std::optional<TextSpan> ItemBeside(std::u16string_view text, int offset, QAccessible::TextBoundaryType type,
                                   TextSide side) {
    TextItemKind kind = TextItemKind::Whole;
    if (type == QAccessible::CharBoundary)
        kind = TextItemKind::Character;
    else if (type == QAccessible::WordBoundary)
        kind = TextItemKind::Word;
    switch (side) {
    case TextSide::Before:
        return TextItemBefore(text, offset, kind);
    case TextSide::At:
        return TextItemAt(text, offset, kind);
    case TextSide::After:
        break;
    }
    return TextItemAfter(text, offset, kind);
}

} // namespace

QString TextBeside(const QLineEdit* field, int offset, QAccessible::TextBoundaryType type, TextSide side,
                   int* startOffset, int* endOffset) {
    const QString text = field->text();
    if (offset == CaretOffset)
        offset = field->cursorPosition();
    else if (offset == EndOffset)
        offset = static_cast<int>(text.size());
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    const std::optional<TextSpan> item = ItemBeside(units, offset, type, side);
    *startOffset = item ? item->start : -1;
    *endOffset = item ? item->end : -1;
    return item ? text.mid(item->start, item->end - item->start) : QString();
}

} // namespace ptable
