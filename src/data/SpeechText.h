#pragma once

#include <string>
#include <string_view>

namespace ptable {

// Several of the program's Russian texts write a Latin letter that looks like a Cyrillic one
// ("Oтносительная", "Mеталл"). The window shows them so, but a Russian voice spells such a word
// out. What a screen reader is given goes through these functions; what is drawn does not.

// The text with every look-alike Latin letter inside a word that also holds a Cyrillic letter
// replaced by its Cyrillic twin. Words without a Cyrillic letter ("Cl", "IIIb") are kept.
std::u16string SpeechText(std::u16string_view text);

// A line of the detail sheet, "label TAB value", as "label: value" for speech. A line without a
// label or without a value is read as the part it has; later TABs become spaces.
std::u16string SpokenSheetLine(std::u16string_view line);

} // namespace ptable
