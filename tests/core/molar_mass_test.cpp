// Molar masses and mass fractions of formulas as students write them, from the atomic weights the
// sheet shows, and the messages that point at what is wrong in a formula.

#include "data/ElementTable.h"
#include "data/TextHelpers.h"
#include "formula/MassReport.h"
#include "formula/MassTablePainter.h"
#include "formula/MolarMass.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ptable {
namespace {

MolarMass Calculated(std::u16string_view formula, Rounding rounding) {
    auto result = CalculateMolarMass(formula, rounding);
    if (auto* error = std::get_if<FormulaError>(&result))
        ADD_FAILURE() << "error: " << std::string(error->message.begin(), error->message.end());
    return std::get_if<MolarMass>(&result) ? std::get<MolarMass>(result) : MolarMass{};
}

std::u16string Elements(const MolarMass& result) {
    std::u16string text;
    for (const ElementMass& e : result.elements)
        text += MassCells(e)[0] + IntToText(e.count) + u" ";
    return text;
}

struct MassCase {
    std::u16string_view formula;
    std::u16string_view exact;
    std::u16string_view school;
    std::u16string_view elements; // symbol and count, in formula order
    int charge;
};

// Sums worked by hand from the sheet's weights (H 1.008, C 12.011, N 14.007, O 15.999, S 32.06,
// Cl 35.45, K 39.0983, Ca 40.078, Fe 55.845, Cu 63.546, Tc 98): the exact sum keeps the decimals
// of its least precise weight.
constexpr MassCase MassCases[] = {
    {u"H2O", u"18.015", u"18", u"H2 O1 ", 0},
    {u"H2SO4", u"98.07", u"98", u"H2 S1 O4 ", 0},
    {u"Ca(OH)2", u"74.092", u"74", u"Ca1 O2 H2 ", 0},
    {u"(NH4)2SO4", u"132.13", u"132", u"N2 H8 S1 O4 ", 0},
    {u"K4[Fe(CN)6]", u"368.346", u"368", u"K4 Fe1 C6 N6 ", 0},
    {u"CuSO4·5H2O", u"249.68", u"250", u"Cu1 S1 O9 H10 ", 0},
    {u"CuSO4*5H2O", u"249.68", u"250", u"Cu1 S1 O9 H10 ", 0},
    {u" Cu SO4 . 5 H2O ", u"249.68", u"250", u"Cu1 S1 O9 H10 ", 0},
    {u"Fe2(SO4)3", u"399.86", u"400", u"Fe2 S3 O12 ", 0},
    {u"C6H12O6", u"180.156", u"180", u"C6 H12 O6 ", 0},
    {u"SO4^2-", u"96.06", u"96", u"S1 O4 ", -2},
    {u"SO₄²⁻", u"96.06", u"96", u"S1 O4 ", -2},
    {u"NH4+", u"18.039", u"18", u"N1 H4 ", 1},
    {u"Fe3+", u"55.845", u"56", u"Fe1 ", 3},
    {u"H₂O", u"18.015", u"18", u"H2 O1 ", 0},
    {u"HCl", u"36.46", u"36.5", u"H1 Cl1 ", 0},
    {u"Cl2", u"70.90", u"71", u"Cl2 ", 0},
    {u"Co", u"58.933194", u"59", u"Co1 ", 0},
    {u"CO", u"28.010", u"28", u"C1 O1 ", 0},
    {u"2H2O", u"36.030", u"36", u"H4 O2 ", 0},
    {u"TcO4-", u"162", u"162", u"Tc1 O4 ", -1},
};

TEST(MolarMass, FormulasGiveTheSumsOfTheSheetsWeights) {
    for (const MassCase& c : MassCases) {
        SCOPED_TRACE(&c - MassCases);
        const MolarMass exact = Calculated(c.formula, Rounding::Exact);
        EXPECT_EQ(DecimalText(exact.value), c.exact);
        EXPECT_EQ(Elements(exact), c.elements);
        EXPECT_EQ(exact.charge, c.charge);
        EXPECT_EQ(DecimalText(Calculated(c.formula, Rounding::School).value), c.school);
    }
}

TEST(MolarMass, MassFractionsAddUpToAHundredWithinTheLastDigit) {
    for (const MassCase& c : MassCases)
        for (const Rounding rounding : {Rounding::Exact, Rounding::School}) {
            const MolarMass result = Calculated(c.formula, rounding);
            double sum = 0;
            for (const ElementMass& e : result.elements)
                sum += DecimalValue(e.massFraction);
            EXPECT_NEAR(sum, 100.0, 0.005 * static_cast<double>(result.elements.size()) + 1e-9);
        }
}

TEST(MolarMass, ReportGivesEachElementsShareAndMarksMassNumbers) {
    EXPECT_EQ(MassReportLines(Calculated(u"CuSO4·5H2O", Rounding::Exact)),
              (std::vector<std::u16string>{
                  u"M(CuSO4·5H2O) = 249.68 г/моль",
                  u"Cu: 1 × 63.546 = 63.546 г/моль, ω = 25.45 %",
                  u"S: 1 × 32.06 = 32.06 г/моль, ω = 12.84 %",
                  u"O: 9 × 15.999 = 143.991 г/моль, ω = 57.67 %",
                  u"H: 10 × 1.008 = 10.080 г/моль, ω = 4.04 %",
              }));
    EXPECT_EQ(MassReportLines(Calculated(u"CuSO4·5H2O", Rounding::School))[1],
              u"Cu: 1 × 64 = 64 г/моль, ω = 25.60 %");
    const std::vector<std::u16string> ion = MassReportLines(Calculated(u"TcO4-", Rounding::Exact));
    EXPECT_EQ(ion[1],
              u"Tc: 1 × [98] = 98 г/моль, ω = 60.50 % (массовое число: стандартной атомной массы нет)");
    EXPECT_EQ(ion.back(), u"Заряд: − (масса электронов не учитывается)");
}

TEST(MolarMass, OnlyTheElementsWithoutAStandardWeightTakeTheirMassNumber) {
    int withoutWeight = 0;
    for (int n = 1; n <= ElementCount; ++n)
        withoutWeight += HasStandardAtomicWeight(n) ? 0 : 1;
    EXPECT_EQ(withoutWeight, 2 + 6 + 26); // Tc, Pm; Po to Ac; Np to Og
    EXPECT_TRUE(HasStandardAtomicWeight(83));
    EXPECT_TRUE(HasStandardAtomicWeight(92));
    EXPECT_FALSE(HasStandardAtomicWeight(43));
    EXPECT_EQ(DecimalText(*AtomicWeightOf(94, Rounding::Exact)), u"244");
}

struct ErrorCase {
    std::u16string_view formula;
    std::u16string_view message;
    int position;
};

constexpr ErrorCase ErrorCases[] = {
    {u"H2Xx", u"Неизвестный элемент «Xx» в позиции 3", 3},
    {u"", u"Формула пуста: введите, например, H2SO4", 1},
    {u"   ", u"Формула пуста: введите, например, H2SO4", 1},
    {u"Ca(OH2", u"Скобка «(» в позиции 3 не закрыта", 3},
    {u"CaOH)2", u"Закрывающая скобка «)» в позиции 5 без открывающей", 5},
    {u"K4[Fe(CN)6)", u"Скобка «[» в позиции 3 закрыта скобкой «)» в позиции 11", 11},
    {u"(CuSO4·5H2O)", u"Скобка «(» в позиции 1 не закрыта до «·» в позиции 7", 1},
    {u"H()", u"Пустые скобки в позиции 2", 2},
    {u"H0", u"Число 0 в позиции 2: число атомов — от 1 до 999", 2},
    {u"H1000O", u"Число 1000 в позиции 2: число атомов — от 1 до 999", 2},
    {u"H₀", u"Число 0 в позиции 2: число атомов — от 1 до 999", 2},
    {u"((H999)999)2", u"Больше 999999 атомов элемента H: число в позиции 12", 12},
    {u"h2o", u"Символ элемента начинается с заглавной буквы: «h» в позиции 1", 1},
    {u"Н2О", u"«Н» в позиции 1 — русская буква: символы элементов пишутся латинскими", 1},
    {u"CuSO4·", u"После «·» в позиции 6 нет вещества", 6},
    {u"·H2O", u"Перед «·» в позиции 1 нет вещества", 1},
    {u"5", u"Формула обрывается в позиции 2: нет вещества", 2},
    {u"H(2O)", u"Число в позиции 3 не на своём месте: число атомов пишется после символа или скобки", 3},
    {u"H+2O", u"Заряд пишется в конце формулы: «+» в позиции 2", 2},
    {u"SO4^0-", u"Заряд в позиции 4: заряд — от 1 до 9", 4},
    {u"Fe10+", u"Заряд в позиции 3: заряд — от 1 до 9", 3},
    {u"SO4²", u"У заряда в позиции 4 нет знака: напишите, например, SO4^2-", 4},
    {u"+", u"Перед зарядом нет вещества", 1},
    {u"H2O%", u"Непонятный знак «%» в позиции 4", 4},
    {u"H2\xD800O", u"Непонятный знак «\xD800» в позиции 3", 3},
};

TEST(MolarMass, BadFormulasSayWhatIsWrongAndWhere) {
    for (const ErrorCase& c : ErrorCases) {
        const auto result = CalculateMolarMass(c.formula, Rounding::Exact);
        ASSERT_TRUE(std::holds_alternative<FormulaError>(result)) << c.position;
        const FormulaError& error = std::get<FormulaError>(result);
        EXPECT_EQ(error.message, c.message);
        EXPECT_EQ(error.position, c.position);
    }
}

TEST(MolarMass, LimitsOfLengthAndCountsAreSaid) {
    const std::u16string longest(MaxFormulaLength, u'C');
    EXPECT_TRUE(std::holds_alternative<MolarMass>(CalculateMolarMass(longest, Rounding::Exact)));
    const auto tooLong = CalculateMolarMass(longest + u"C", Rounding::Exact);
    ASSERT_TRUE(std::holds_alternative<FormulaError>(tooLong));
    EXPECT_EQ(std::get<FormulaError>(tooLong).message, u"Формула длиннее 200 знаков: лишнее с позиции 201");
    // Positions count characters, so a pasted astral character is one place.
    const auto astral = CalculateMolarMass(u"H\U0001F600O", Rounding::Exact);
    EXPECT_EQ(std::get<FormulaError>(astral).position, 2);
    EXPECT_EQ(DecimalText(Calculated(u"(H999)999", Rounding::School).value), u"998001");
}

TEST(MolarMass, PictureShowsTheResultInsideItsSize) {
    const MolarMass result = Calculated(u"TcO4-", Rounding::Exact);
    const MassPictureSize size = MassPictureSizeOf(result);
    fixtures::RecordingCanvas canvas(size.width, size.height);
    PaintMassTable(result, canvas);
    std::vector<std::u16string> texts;
    for (const fixtures::DrawCall& call : canvas.calls) {
        if (call.kind == fixtures::DrawCall::Kind::Text)
            texts.push_back(call.text);
        for (std::size_t k = 0; k + 1 < call.args.size(); k += 2) {
            EXPECT_LE(call.args[k], size.width);
            EXPECT_LE(call.args[k + 1], size.height);
        }
    }
    EXPECT_EQ(texts.front(), u"M(TcO4-) = 162 г/моль");
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"[98]"), texts.end());
    EXPECT_EQ(texts.back(), MassNumberNote());
}

} // namespace
} // namespace ptable
