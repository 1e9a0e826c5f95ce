#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ptable {

// An element's oxidation states: the characteristic ones, which a textbook names first, and the
// other known ones, each ascending. Both empty when no source gives one: unknown.
struct OxidationStates {
    std::vector<int> characteristic;
    std::vector<int> others;

    bool Known() const { return !characteristic.empty() || !others.empty(); }
    friend bool operator==(const OxidationStates&, const OxidationStates&) = default;
};

// A line of the oxidation list, "+2,+3;-2,-1,+1,+4,+5,+6": the characteristic states, ";", the
// others. A line that is not of that form, an empty one too, reads as unknown.
OxidationStates ReadOxidationStates(std::u16string_view line);

// The states as the list writes them, "+2,+3" ("" for none), for spreadsheets.
std::u16string StatesText(const std::vector<int>& states);

// "+2, +3; также −2, −1, +1, +4, +5, +6" (with the minus sign), the characteristic states alone
// when there are no others, "также" and the others alone when none is characteristic, and
// "неизвестны" when unknown.
std::u16string OxidationStatesLine(const OxidationStates& states);

} // namespace ptable
