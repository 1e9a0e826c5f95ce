#pragma once

// An atom's electrons as a school textbook gives them: by level, as the electron formula, as the
// valence electrons and as the orbitals' boxes filled by Hund's rule. Everything follows from the
// element model's orbital occupancy.

#include "data/ElementFacts.h"
#include "data/Subshells.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ptable {

// The order of the subshells by energy, in which they fill (Madelung's rule: by n + l, then by n):
// 1s, 2s, 2p, 3s, 3p, 4s, 3d, 4p, 5s, …; a higher rank is a higher energy.
constexpr int EnergyRank(const Subshell& subshell) {
    return 16 * (subshell.level + static_cast<int>(subshell.sublevel)) + subshell.level;
}

// The electrons of one orbital box: none, one (up) or two (up and down).
enum class BoxFilling : std::uint8_t { Empty, Up, UpAndDown };

struct AtomStructure {
    int number = 0;
    // Whether the occupancy's electrons add up to the number; when they do not, the structure is
    // unknown and every list below is empty.
    bool known = false;
    std::vector<Subshell> subshells;    // the occupied ones, in the formula's order
    std::vector<int> electronsPerLevel; // level 1 first, up to the outer level
    std::u16string coreSymbol;          // the noble gas of the short formula; empty when none
    std::vector<Subshell> beyondCore;   // the short formula's subshells after the core
    std::vector<Subshell> valence;      // the valence electrons' subshells
    int period = 1;                     // the row of the table, the atom's outer level
};

// The structure of element n (1..118) from its occupancy: a character out of range counts as an
// empty subshell, and an occupancy that is missing or does not add up to n gives an unknown one.
AtomStructure StructureOf(const ElementFacts& element);

// "3d": level and letter.
std::u16string SubshellName(const Subshell& subshell);
// "3d⁶": the name, then the electrons in superscript digits.
std::u16string SubshellText(const Subshell& subshell);
// The subshells' texts separated by blanks: "1s² 2s² 2p⁶".
std::u16string FormulaText(const std::vector<Subshell>& subshells);
// "1s² 2s² … 4s²" and "[Ar] 3d⁶ 4s²" (the full one where no noble gas stands before the atom);
// empty when the structure is unknown.
std::u16string FullFormula(const AtomStructure& atom);
std::u16string ShortFormula(const AtomStructure& atom);

// The boxes of a subshell by Hund's rule: each orbital gets one electron, arrow up, before any gets
// a second one, arrow down.
std::vector<BoxFilling> Boxes(const Subshell& subshell);
int UnpairedElectrons(const Subshell& subshell);
int UnpairedElectrons(const AtomStructure& atom);

} // namespace ptable
