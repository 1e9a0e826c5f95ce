#pragma once

// The structure of the atom as a sheet's lines, labels and values as the detail sheet has them,
// and the same read aloud, where superscripts and signs are words a voice says as numbers.

#include "atom/ElectronStructure.h"
#include "data/SheetLine.h"
#include "text/Catalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace ptable {

// What the sheet and the picture show for a structure the occupancy does not give.
inline std::u16string_view UnknownStructure() {
    return Template(Message::UnknownStructure);
}

struct StructureSheet {
    std::u16string heading; // as the detail sheet's
    std::vector<SheetLine> lines;
};

// "Заряд ядра" +26, "Электроны по уровням" 2, 8, 14, 2, "Электронная формула" 1s² … 4s²,
// "Краткая формула" [Ar] 3d⁶ 4s², "Валентные электроны" 3d⁶ 4s², "Степени окисления" +2, +3; также ….
StructureSheet BuildStructureSheet(const ElementFacts& element);

// What a screen reader says: the sheet's lines as "label: value" with the formulas as "3d 6" and
// the signs as words, then one line for each subshell of the boxes:
// "3d: шесть электронов, четыре неспаренных".
std::vector<std::u16string> SpokenStructure(const ElementFacts& element, const std::vector<Subshell>& boxes);

} // namespace ptable
