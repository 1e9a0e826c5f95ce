#pragma once

#include "data/SheetLine.h"

#include <string>
#include <string_view>

namespace ptable {

// A Russian word typed or pasted with a Latin letter that looks like a Cyrillic one ("жeлезо" with a
// Latin "e") looks right but is spelt out by a Russian voice and matches nothing. The built-in
// texts are Cyrillic only (a test walks them all); what a screen reader is given and what
// find-as-you-type compares still go through these functions, so that no look-alike reaches either.

// The text with every look-alike Latin letter inside a word that also holds a Cyrillic letter
// replaced by its Cyrillic twin. Words without a Cyrillic letter ("Cl", "IIIb") are kept.
std::u16string SpeechText(std::u16string_view text);

// A sheet's line as "label: value" for speech and the clipboard. A line without a label or without
// a value is read as the part it has; a TAB inside the value becomes a space.
std::u16string SpokenSheetLine(const SheetLine& line);

} // namespace ptable
