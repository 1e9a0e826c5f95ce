#pragma once

#include <QAccessible>
#include <QString>

#include <cstdint>

class QLineEdit;

namespace ptable {

enum class TextSide : std::uint8_t { Before, At, After };

// The character, word or line of `field`'s text before, at or after `offset` (AT-SPI's caret and
// end offsets included), cut by data/TextItems.h, with its span in `startOffset` and `endOffset`;
// an empty text and -1, -1 where there is none. Qt 6.4's own answer of a text interface runs its
// boundary finder in a loop that never ends at some offsets (the end of the text, by word or
// sentence). Only used on that Qt (Qt64Faults.h).
QString TextBeside(const QLineEdit* field, int offset, QAccessible::TextBoundaryType type, TextSide side,
                   int* startOffset, int* endOffset);

} // namespace ptable
