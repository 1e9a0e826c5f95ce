#pragma once

// An atom's electrons as a school textbook gives them: by level, as the electron formula, as the
// valence electrons and as the orbitals' boxes filled by Hund's rule. Everything follows from the
// element model's orbital occupancy.

#include "data/ElementFacts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ptable {

// The sublevels by their orbital quantum number.
enum class Sublevel : std::uint8_t { S, P, D, F };
inline constexpr int SublevelCount = 4;

// Orbitals of a sublevel: 1, 3, 5, 7; each holds two electrons.
constexpr int OrbitalCount(Sublevel sublevel) {
    return 2 * static_cast<int>(sublevel) + 1;
}
constexpr char16_t SublevelLetter(Sublevel sublevel) {
    constexpr std::array<char16_t, SublevelCount> Letters = {u's', u'p', u'd', u'f'};
    return Letters[static_cast<std::size_t>(sublevel)];
}

struct Subshell {
    int level = 1; // the principal quantum number
    Sublevel sublevel = Sublevel::S;
    int electrons = 0;
    friend bool operator==(const Subshell&, const Subshell&) = default;
};

// The subshells the occupancy writes, 1s to 7p, in its order: by level, and within a level s, p,
// d, f. Textbooks write the formula in this order too (3d before 4s).
inline constexpr int OccupancySubshellCount = 19;
constexpr std::array<Subshell, OccupancySubshellCount> OccupancySubshells = {{
    {1, Sublevel::S}, {2, Sublevel::S}, {2, Sublevel::P}, {3, Sublevel::S}, {3, Sublevel::P},
    {3, Sublevel::D}, {4, Sublevel::S}, {4, Sublevel::P}, {4, Sublevel::D}, {4, Sublevel::F},
    {5, Sublevel::S}, {5, Sublevel::P}, {5, Sublevel::D}, {5, Sublevel::F}, {6, Sublevel::S},
    {6, Sublevel::P}, {6, Sublevel::D}, {7, Sublevel::S}, {7, Sublevel::P},
}};
inline constexpr int LevelCount = 7;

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
