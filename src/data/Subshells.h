#pragma once

// The subshells of an atom and the nineteen the element model's shell occupancy writes, one
// character each: the sheet, the spreadsheet's columns and the atom's structure read it by them.

#include <array>
#include <cstddef>
#include <cstdint>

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
// Every level has one digit, which the names of the sheet and of the spreadsheet's columns rely on.
static_assert(OccupancySubshells.front().level == 1 && OccupancySubshells.back().level == 7);

} // namespace ptable
