#include "atom/ElectronStructure.h"

#include "data/ElementTable.h"

#include <algorithm>
#include <numeric>

namespace ptable {

namespace {

// The noble gases that close the periods 1 to 6, whose configuration the short formula writes as
// its core, with their occupancies in the order of OccupancySubshells.
struct NobleCore {
    int number;
    std::u16string_view symbol;
};
constexpr std::array<NobleCore, 6> NobleCores = {{
    {2, u"He"},
    {10, u"Ne"},
    {18, u"Ar"},
    {36, u"Kr"},
    {54, u"Xe"},
    {86, u"Rn"},
}};

constexpr int Capacity(Sublevel sublevel) {
    return 2 * OrbitalCount(sublevel);
}

// The noble gases' configurations fill the subshells in the order of their energy: no exception
// touches them.
std::array<int, OccupancySubshellCount> NobleCoreElectrons(int number) {
    std::array<int, OccupancySubshellCount> order{};
    for (int k = 0; k < OccupancySubshellCount; ++k)
        order[static_cast<std::size_t>(k)] = k;
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return EnergyRank(OccupancySubshells[static_cast<std::size_t>(a)]) <
               EnergyRank(OccupancySubshells[static_cast<std::size_t>(b)]);
    });
    std::array<int, OccupancySubshellCount> electrons{};
    int left = number;
    for (const int k : order) {
        const int taken = std::min(left, Capacity(OccupancySubshells[static_cast<std::size_t>(k)].sublevel));
        electrons[static_cast<std::size_t>(k)] = taken;
        left -= taken;
    }
    return electrons;
}

std::u16string Superscript(int value) {
    constexpr std::array<char16_t, 10> Digits = {u'⁰', u'¹', u'²', u'³', u'⁴', u'⁵', u'⁶', u'⁷', u'⁸', u'⁹'};
    std::u16string text;
    for (const char digit : std::to_string(value))
        text += Digits[static_cast<std::size_t>(digit - '0')];
    return text;
}

// The row of the table: the period whose noble gas the element reaches.
int PeriodOf(int number) {
    int period = 1;
    for (const NobleCore& core : NobleCores)
        if (number > core.number)
            ++period;
    return period;
}

// The valence electrons as textbooks count them: the outer level's s and p; the level below's d
// for a d or f element, or where it is not full; two levels below, the f of an f element, or where
// it is not full.
std::vector<Subshell> ValenceSubshells(const std::vector<Subshell>& subshells, int period, int groupCode) {
    const std::optional<TablePosition> position = PositionOf(groupCode);
    const bool dOrFElement = position && *position != TablePosition::MainGroup;
    const bool fElement =
        position && (*position == TablePosition::Lanthanoid || *position == TablePosition::Actinoid);
    std::vector<Subshell> valence;
    for (const Subshell& subshell : subshells) {
        const bool full = subshell.electrons == Capacity(subshell.sublevel);
        const bool outer = subshell.level == period &&
                           (subshell.sublevel == Sublevel::S || subshell.sublevel == Sublevel::P);
        const bool d =
            subshell.level == period - 1 && subshell.sublevel == Sublevel::D && (dOrFElement || !full);
        const bool f =
            subshell.level == period - 2 && subshell.sublevel == Sublevel::F && (fElement || !full);
        if (outer || d || f)
            valence.push_back(subshell);
    }
    return valence;
}

} // namespace

AtomStructure StructureOf(const ElementFacts& element) {
    AtomStructure atom;
    atom.number = element.number;
    atom.period = PeriodOf(element.number);
    std::array<int, OccupancySubshellCount> electrons{};
    for (std::size_t k = 0; k < electrons.size() && k < element.shellOccupancy.size(); ++k) {
        const int count = int{element.shellOccupancy[k]} - int{u'0'};
        if (count > 0 && count <= Capacity(OccupancySubshells[k].sublevel))
            electrons[k] = count;
    }
    atom.known = std::accumulate(electrons.begin(), electrons.end(), 0) == element.number;
    if (!atom.known)
        return atom;
    for (std::size_t k = 0; k < electrons.size(); ++k) {
        if (electrons[k] == 0)
            continue;
        Subshell subshell = OccupancySubshells[k];
        subshell.electrons = electrons[k];
        atom.subshells.push_back(subshell);
        atom.electronsPerLevel.resize(
            std::max<std::size_t>(atom.electronsPerLevel.size(), static_cast<std::size_t>(subshell.level)));
        atom.electronsPerLevel[static_cast<std::size_t>(subshell.level - 1)] += subshell.electrons;
    }
    atom.beyondCore = atom.subshells;
    // The noble gas before the atom, if the atom holds all of its electrons.
    for (auto core = NobleCores.rbegin(); core != NobleCores.rend(); ++core) {
        if (core->number >= element.number)
            continue;
        const std::array<int, OccupancySubshellCount> inCore = NobleCoreElectrons(core->number);
        bool holdsCore = true;
        for (std::size_t k = 0; k < electrons.size(); ++k)
            holdsCore = holdsCore && electrons[k] >= inCore[k];
        if (!holdsCore)
            break;
        atom.coreSymbol = core->symbol;
        atom.beyondCore.clear();
        for (std::size_t k = 0; k < electrons.size(); ++k) {
            if (electrons[k] > inCore[k]) {
                Subshell subshell = OccupancySubshells[k];
                subshell.electrons = electrons[k] - inCore[k];
                atom.beyondCore.push_back(subshell);
            }
        }
        break;
    }
    atom.valence = ValenceSubshells(atom.subshells, atom.period, element.table.groupCode);
    return atom;
}

std::u16string SubshellName(const Subshell& subshell) {
    std::u16string text;
    for (const char digit : std::to_string(subshell.level))
        text += static_cast<char16_t>(digit);
    return text + SublevelLetter(subshell.sublevel);
}

std::u16string SubshellText(const Subshell& subshell) {
    return SubshellName(subshell) + Superscript(subshell.electrons);
}

std::u16string FormulaText(const std::vector<Subshell>& subshells) {
    std::u16string text;
    for (const Subshell& subshell : subshells) {
        if (!text.empty())
            text += u' ';
        text += SubshellText(subshell);
    }
    return text;
}

std::u16string FullFormula(const AtomStructure& atom) {
    return FormulaText(atom.subshells);
}

std::u16string ShortFormula(const AtomStructure& atom) {
    if (atom.coreSymbol.empty())
        return FullFormula(atom);
    std::u16string text = u'[' + atom.coreSymbol + u']';
    if (!atom.beyondCore.empty())
        text += u' ' + FormulaText(atom.beyondCore);
    return text;
}

std::vector<BoxFilling> Boxes(const Subshell& subshell) {
    const int orbitals = OrbitalCount(subshell.sublevel);
    std::vector<BoxFilling> boxes(static_cast<std::size_t>(orbitals), BoxFilling::Empty);
    for (int k = 0; k < orbitals; ++k) {
        if (k < subshell.electrons - orbitals)
            boxes[static_cast<std::size_t>(k)] = BoxFilling::UpAndDown;
        else if (k < subshell.electrons)
            boxes[static_cast<std::size_t>(k)] = BoxFilling::Up;
    }
    return boxes;
}

int UnpairedElectrons(const Subshell& subshell) {
    const std::vector<BoxFilling> boxes = Boxes(subshell);
    return static_cast<int>(std::count(boxes.begin(), boxes.end(), BoxFilling::Up));
}

int UnpairedElectrons(const AtomStructure& atom) {
    int unpaired = 0;
    for (const Subshell& subshell : atom.subshells)
        unpaired += UnpairedElectrons(subshell);
    return unpaired;
}

} // namespace ptable
