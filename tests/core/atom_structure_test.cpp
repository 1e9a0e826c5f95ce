#include "atom/ElectronStructure.h"
#include "atom/StructurePicture.h"
#include "atom/StructureSheet.h"
#include "data/BuiltinLists.h"
#include "data/ElementFacts.h"
#include "data/ElementTable.h"
#include "data/OxidationStates.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>
#include <tuple>

namespace ptable {
namespace {

// The digits of every superscript number in a formula, summed number by number.
int SuperscriptSum(std::u16string_view formula) {
    constexpr std::u16string_view Digits = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    int sum = 0;
    int number = 0;
    for (const char16_t c : formula) {
        const std::size_t digit = Digits.find(c);
        if (digit != std::u16string_view::npos) {
            number = number * 10 + static_cast<int>(digit);
            continue;
        }
        sum += number;
        number = 0;
    }
    return sum + number;
}

constexpr std::array<int, 7> NobleNumbers = {0, 2, 10, 18, 36, 54, 86};
constexpr std::array<std::u16string_view, 7> NobleSymbols = {u"", u"He", u"Ne", u"Ar", u"Kr", u"Xe", u"Rn"};

TEST(AtomStructure, EveryElementsLevelsAndFormulasAddUpToItsNumber) {
    for (int n = 1; n <= ElementCount; ++n) {
        // An element the list gives no occupancy has an unknown structure (the test below).
        if (FactsOf(n).shellOccupancy.empty())
            continue;
        const AtomStructure atom = StructureOf(FactsOf(n));
        ASSERT_TRUE(atom.known) << n;
        EXPECT_EQ(std::accumulate(atom.electronsPerLevel.begin(), atom.electronsPerLevel.end(), 0), n) << n;
        EXPECT_EQ(SuperscriptSum(FullFormula(atom)), n) << n;
        int core = 0;
        for (std::size_t k = 0; k < NobleSymbols.size(); ++k)
            if (atom.coreSymbol == NobleSymbols[k])
                core = NobleNumbers[k];
        EXPECT_EQ(core + SuperscriptSum(ShortFormula(atom)), n) << n;
        EXPECT_FALSE(atom.valence.empty()) << n;
    }
}

struct FormulaCase {
    int number;
    std::u16string_view full;
    std::u16string_view shortForm;
    std::u16string_view valence;
};

#define UPTO_AR u"1s² 2s² 2p⁶ 3s² 3p⁶"
#define UPTO_4D u"1s² 2s² 2p⁶ 3s² 3p⁶ 3d¹⁰ 4s² 4p⁶ 4d¹⁰"
const FormulaCase FormulaCases[] = {
    {1, u"1s¹", u"1s¹", u"1s¹"},
    {8, u"1s² 2s² 2p⁴", u"[He] 2s² 2p⁴", u"2s² 2p⁴"},
    {11, u"1s² 2s² 2p⁶ 3s¹", u"[Ne] 3s¹", u"3s¹"},
    {26, UPTO_AR u" 3d⁶ 4s²", u"[Ar] 3d⁶ 4s²", u"3d⁶ 4s²"},
    {24, UPTO_AR u" 3d⁵ 4s¹", u"[Ar] 3d⁵ 4s¹", u"3d⁵ 4s¹"},
    {29, UPTO_AR u" 3d¹⁰ 4s¹", u"[Ar] 3d¹⁰ 4s¹", u"3d¹⁰ 4s¹"},
    {46, UPTO_4D, u"[Kr] 4d¹⁰", u"4d¹⁰"},
    {57, UPTO_4D u" 5s² 5p⁶ 5d¹ 6s²", u"[Xe] 5d¹ 6s²", u"5d¹ 6s²"},
    {58, UPTO_4D u" 4f¹ 5s² 5p⁶ 5d¹ 6s²", u"[Xe] 4f¹ 5d¹ 6s²", u"4f¹ 5d¹ 6s²"},
    {64, UPTO_4D u" 4f⁷ 5s² 5p⁶ 5d¹ 6s²", u"[Xe] 4f⁷ 5d¹ 6s²", u"4f⁷ 5d¹ 6s²"},
    {92, UPTO_4D u" 4f¹⁴ 5s² 5p⁶ 5d¹⁰ 5f³ 6s² 6p⁶ 6d¹ 7s²", u"[Rn] 5f³ 6d¹ 7s²", u"5f³ 6d¹ 7s²"},
    {118, UPTO_4D u" 4f¹⁴ 5s² 5p⁶ 5d¹⁰ 5f¹⁴ 6s² 6p⁶ 6d¹⁰ 7s² 7p⁶", u"[Rn] 5f¹⁴ 6d¹⁰ 7s² 7p⁶", u"7s² 7p⁶"},
};
#undef UPTO_AR
#undef UPTO_4D

TEST(AtomStructure, FormulasInBothFormsAndTheValenceElectrons) {
    for (const FormulaCase& c : FormulaCases) {
        const AtomStructure atom = StructureOf(FactsOf(c.number));
        EXPECT_EQ(FullFormula(atom), c.full) << c.number;
        EXPECT_EQ(ShortFormula(atom), c.shortForm) << c.number;
        EXPECT_EQ(FormulaText(atom.valence), c.valence) << c.number;
    }
}

TEST(AtomStructure, AnOccupancyThatDoesNotAddUpIsUnknown) {
    for (const std::u16string_view occupancy : {u"", u"2262", u"22626:26602"}) {
        ElementFacts iron = FactsOf(26);
        iron.shellOccupancy = occupancy;
        const AtomStructure atom = StructureOf(iron);
        EXPECT_FALSE(atom.known);
        EXPECT_TRUE(atom.subshells.empty());
        EXPECT_TRUE(BoxedSubshells(atom, BoxLevels::All).empty());
        const StructureSheet sheet = BuildStructureSheet(iron);
        EXPECT_EQ(sheet.lines[0], (SheetLine{u"Заряд ядра", u"+26"}));
        EXPECT_EQ(sheet.lines[2], (SheetLine{u"Электронная формула", u"неизвестно"}));
    }
}

TEST(AtomStructure, ElectronsPerLevel) {
    EXPECT_EQ(StructureOf(FactsOf(26)).electronsPerLevel, (std::vector<int>{2, 8, 14, 2}));
    EXPECT_EQ(StructureOf(FactsOf(46)).electronsPerLevel, (std::vector<int>{2, 8, 18, 18}));
    EXPECT_EQ(StructureOf(FactsOf(1)).electronsPerLevel, (std::vector<int>{1}));
}

TEST(AtomStructure, BoxesFillByHundsRule) {
    using enum BoxFilling;
    const Subshell d6{3, Sublevel::D, 6};
    EXPECT_EQ(Boxes(d6), (std::vector<BoxFilling>{UpAndDown, Up, Up, Up, Up}));
    EXPECT_EQ(Boxes({2, Sublevel::P, 3}), (std::vector<BoxFilling>{Up, Up, Up}));
    EXPECT_EQ(Boxes({4, Sublevel::F, 0}), std::vector<BoxFilling>(7, Empty));
    EXPECT_EQ(Boxes({4, Sublevel::F, 14}), std::vector<BoxFilling>(7, UpAndDown));
    EXPECT_EQ(UnpairedElectrons(d6), 4);
    for (const auto& [number, unpaired] : {std::pair{26, 4}, {24, 6}, {7, 3}, {8, 2}, {2, 0}, {64, 8}})
        EXPECT_EQ(UnpairedElectrons(StructureOf(FactsOf(number))), unpaired) << number;
}

TEST(AtomStructure, BoxesOfTheOuterLevelsOrOfAll) {
    const AtomStructure iron = StructureOf(FactsOf(26));
    std::vector<std::u16string> names;
    for (const Subshell& subshell : BoxedSubshells(iron, BoxLevels::Outer))
        names.push_back(SubshellText(subshell));
    EXPECT_EQ(names, (std::vector<std::u16string>{u"3s²", u"3p⁶", u"3d⁶", u"4s²", u"4p⁰"}));
    EXPECT_EQ(BoxedSubshells(iron, BoxLevels::All).size(), 8u);
    // A short atom shows every level; palladium shows its empty outer 5s.
    EXPECT_EQ(BoxedSubshells(StructureOf(FactsOf(11)), BoxLevels::Outer).size(), 5u);
    EXPECT_EQ(SubshellText(BoxedSubshells(StructureOf(FactsOf(46)), BoxLevels::Outer)[3]), u"5s⁰");
}

TEST(AtomStructure, SheetLinesOfIron) {
    const StructureSheet sheet = BuildStructureSheet(FactsOf(26));
    EXPECT_EQ(sheet.heading, u"  26  Железо : Fe");
    EXPECT_EQ(sheet.lines, (std::vector<SheetLine>{
                               {u"Заряд ядра", u"+26"},
                               {u"Электроны по уровням", u"2, 8, 14, 2"},
                               {u"Электронная формула", u"1s² 2s² 2p⁶ 3s² 3p⁶ 3d⁶ 4s²"},
                               {u"Краткая формула", u"[Ar] 3d⁶ 4s²"},
                               {u"Валентные электроны", u"3d⁶ 4s²"},
                               {u"Степени окисления", u"+2, +3; также −2, −1, +1, +4, +5, +6"},
                           }));
}

TEST(AtomStructure, SpokenWithNumbersForSuperscriptsAndSigns) {
    const AtomStructure iron = StructureOf(FactsOf(26));
    const std::vector<std::u16string> spoken =
        SpokenStructure(FactsOf(26), BoxedSubshells(iron, BoxLevels::Outer));
    ASSERT_EQ(spoken.size(), 10u);
    EXPECT_EQ(spoken[0], u"Заряд ядра: плюс 26");
    EXPECT_EQ(spoken[2], u"Электронная формула: 1s 2, 2s 2, 2p 6, 3s 2, 3p 6, 3d 6, 4s 2");
    EXPECT_EQ(spoken[3], u"Краткая формула: Ar, 3d 6, 4s 2");
    EXPECT_EQ(spoken[5],
              u"Степени окисления: плюс 2, плюс 3; также минус 2, минус 1, плюс 1, плюс 4, плюс 5, "
              u"плюс 6");
    EXPECT_EQ(spoken[8], u"3d: шесть электронов, четыре неспаренных");
    EXPECT_EQ(spoken[9], u"4s: два электрона, неспаренных нет");
    EXPECT_EQ(SpokenStructure(FactsOf(1), BoxedSubshells(StructureOf(FactsOf(1)), BoxLevels::Outer)).back(),
              u"1s: один электрон, один неспаренный");
}

TEST(OxidationStates, ListHasEveryElementAndReadsBack) {
    ASSERT_EQ(OxidationList().size(), static_cast<std::size_t>(ElementCount));
    for (int n = 1; n <= ElementCount; ++n) {
        const std::u16string& line = OxidationList()[static_cast<std::size_t>(n - 1)];
        const OxidationStates& states = FactsOf(n).oxidationStates;
        // Every line of the list is either empty or read whole: none is lost to a fault of form.
        EXPECT_EQ(states.Known(), !line.empty()) << n;
        if (states.Known()) {
            EXPECT_EQ(StatesText(states.characteristic) + u';' + StatesText(states.others), line) << n;
        }
    }
    EXPECT_EQ(OxidationStatesLine(FactsOf(8).oxidationStates), u"−2; также −1, +1, +2");
    EXPECT_EQ(OxidationStatesLine(FactsOf(118).oxidationStates), u"неизвестны");
}

TEST(OxidationStates, BadLinesReadAsUnknown) {
    for (const std::u16string_view line :
         {u"", u"+2", u"+2,;", u"2;", u"+2;+", u"+x;", u"+123;", u";,+1", u"+2;+3,"})
        EXPECT_FALSE(ReadOxidationStates(line).Known()) << std::string(line.begin(), line.end());
    EXPECT_EQ(ReadOxidationStates(u";+1"), (OxidationStates{{}, {1}}));
    EXPECT_EQ(OxidationStatesLine({{}, {1}}), u"также +1");
    EXPECT_EQ(ReadOxidationStates(u"-1,+1;"), (OxidationStates{{-1, 1}, {}}));
}

// An arrow's shaft is the one short vertical line of the picture: its boxes' walls are as high as a
// box, the energy axis is taller.
int ArrowShafts(const fixtures::RecordingCanvas& canvas) {
    int shafts = 0;
    for (const fixtures::DrawCall& call : canvas.calls)
        if (call.kind == fixtures::DrawCall::Kind::Line && call.args[0] == call.args[2] &&
            std::abs(call.args[3] - call.args[1]) > 8 && std::abs(call.args[3] - call.args[1]) < 20)
            ++shafts;
    return shafts;
}

TEST(StructurePicture, DrawsAnArrowForEveryElectronOfTheBoxes) {
    for (const auto& [number, levels, arrows] : {std::tuple{26, BoxLevels::Outer, 16},
                                                 {26, BoxLevels::All, 26},
                                                 {24, BoxLevels::Outer, 14},
                                                 {7, BoxLevels::Outer, 7},
                                                 {46, BoxLevels::Outer, 18},
                                                 {118, BoxLevels::All, 118}}) {
        const AtomStructure atom = StructureOf(FactsOf(number));
        const PictureSize size = StructurePictureSize(atom, levels);
        fixtures::RecordingCanvas canvas(size.width, size.height);
        DrawStructure(canvas, FactsOf(number), levels);
        EXPECT_EQ(ArrowShafts(canvas), arrows) << number;
    }
}

TEST(StructurePicture, StaysInsideItsSizeForEveryElement) {
    for (const BoxLevels levels : {BoxLevels::Outer, BoxLevels::All})
        for (int n = 1; n <= ElementCount; ++n) {
            const PictureSize size = StructurePictureSize(StructureOf(FactsOf(n)), levels);
            fixtures::RecordingCanvas canvas(size.width, size.height);
            DrawStructure(canvas, FactsOf(n), levels);
            for (const fixtures::DrawCall& call : canvas.calls) {
                for (std::size_t k = 0; k + 1 < call.args.size() && k < 4; k += 2) {
                    EXPECT_GE(call.args[k], 0) << n;
                    EXPECT_GE(call.args[k + 1], 0) << n;
                    EXPECT_LE(call.args[k], size.width + 1) << n;
                    EXPECT_LE(call.args[k + 1], size.height + 1) << n;
                }
            }
        }
}

} // namespace
} // namespace ptable
