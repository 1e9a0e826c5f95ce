#include "core/SyntheticDataList.h"

#include "data/BuiltinLists.h"
#include "data/ElementFacts.h"
#include "data/ElementTable.h"
#include "data/SpeechText.h"
#include "data/SpokenForm.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ptable {
namespace {

using fixtures::FactsFrom;
using Lines = std::vector<SheetLine>;

struct DataLine {
    std::u16string_view header;
    int n;
    std::u16string_view line;
};

// A data list holding the sections the sheet reads, in the built-in list's order, with an unread
// section between them: 118 lines each, every line "-" unless given.
TextList DataListWith(std::initializer_list<DataLine> given) {
    constexpr std::array<std::u16string_view, 10> headers = {
        u"[Atommasse]", u"[EKonfig]", u"[Schalen]", u"[Zeit]", u"[Dichte]",
        u"[STEmp]",     u"[SiTemp]",  u"[Wert]",    u"[engl]", u"[Neg]"};
    TextList list;
    for (const std::u16string_view header : headers) {
        list.emplace_back(header);
        const std::size_t first = list.size();
        list.resize(first + ElementCount, u"-");
        for (const DataLine& d : given)
            if (d.header == header)
                list[first + static_cast<std::size_t>(d.n - 1)] = d.line;
    }
    list.emplace_back(u"[#]");
    return list;
}

const TextList HydrogenData = DataListWith({
    {u"[Atommasse]", 1, u"1.008"},
    {u"[EKonfig]", 1, u"1s1"},
    {u"[Neg]", 1, u"2.10"},
    {u"[Zeit]", 1, u"1766, Кавендиш"},
    {u"[Dichte]", 1, u"-0.089"},
    {u"[STEmp]", 1, u"-259"},
    {u"[SiTemp]", 1, u"-253"},
    {u"[engl]", 1, u"Hydrogen"},
    {u"[Schalen]", 1, u"1"},
});

// The group line stands alone, without a value column; the orbital lines after the first go on
// in the value column, without a label.
const Lines HydrogenLines = {
    {u"Латинское название", u"Hydrogenium"},
    {u"I группа, главная подгруппа Неметалл", std::nullopt},
    {u"Относительная атомная масса", u"1.008"},
    {u"Электронная конфигурация", u"1s1"},
    {u"Электроотрицательность", u"2.10 (по Оллреду — Рохову)"},
    {u"Открытие", u"1766, Кавендиш"},
    {u"Плотность", u"0.089 г/л"},
    {u"Температура плавления", u"-259 °C"},
    {u"Температура кипения", u"-253 °C"},
    {u"Английское название", u"Hydrogen"},
    {u"Орбитальное размещение", u"1s = 1"},
    {u"", u"2s = 0    2p = 0"},
    {u"", u"3s = 0    3p = 0    3d = 0"},
    {u"", u"4s = 0    4p = 0    4d = 0    4f = 0"},
    {u"", u"5s = 0    5p = 0    5d = 0    5f = 0"},
    {u"", u"6s = 0    6p = 0    6d = 0"},
    {u"", u"7s = 0    7p = 0"},
};

TEST(DetailSheet, Hydrogen) {
    const DetailSheet sheet = BuildDetailSheet(FactsFrom(1, HydrogenData));
    EXPECT_EQ(sheet.heading, u"  1  Водород : H");
    EXPECT_EQ(sheet.lines, HydrogenLines);
}

TEST(DetailSheet, GroupLineForEveryKindOfGroupCode) {
    struct Row {
        int groupCode;
        Category category;
        std::u16string_view line;
    };
    const Row rows[] = {
        {1, Category::Nonmetal, u"I группа, главная подгруппа Неметалл"}, // hydrogen is no alkali metal
        {1, Category::LightMetal, u"I группа, главная подгруппа; Щелочные металлы Лёгкий металл"},
        {2, Category::LightMetal, u"II группа, главная подгруппа; Щёлочноземельные металлы Лёгкий металл"},
        {3, Category::Metal, u"III группа, главная подгруппа; Подгруппа бора Металл"},
        {4, Category::Nonmetal, u"IV группа, главная подгруппа; Подгруппа углерода Неметалл"},
        {5, Category::Nonmetal, u"V группа, главная подгруппа; Подгруппа азота Неметалл"},
        {6, Category::Nonmetal, u"VI группа, главная подгруппа; Халькогены Неметалл"},
        {7, Category::Halogen, u"VII группа, главная подгруппа; Галогены"},
        {8, Category::NobleGas, u"VIII группа, главная подгруппа; Благородные газы"},
        {11, Category::Metal, u"I группа, побочная подгруппа Металл"},
        {14, Category::LightMetal, u"IV группа, побочная подгруппа Лёгкий металл"},
        {18, Category::Metal, u"VIII группа, побочная подгруппа Металл"},
        {20, Category::Lanthanoid, u"Лантаноид Металл"},
        {30, Category::Actinoid, u"Актиноид Металл"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GroupLine(row.groupCode, row.category), row.line) << row.groupCode;
}

// Sheet lines of the elements whose lines the sheet words in a particular way, from a small data
// list giving each the lines it needs.
struct ElementCase {
    int n;
    std::size_t lineCount;
    std::vector<std::pair<std::size_t, std::u16string_view>> lines; // index from 0, text
};

void ExpectLines(const ElementCase& c, const DetailSheet& sheet) {
    ASSERT_EQ(sheet.lines.size(), c.lineCount) << c.n;
    for (const auto& [index, text] : c.lines)
        EXPECT_EQ(TabbedText(sheet.lines[index]), text) << "element " << c.n << ", line index " << index;
}

TEST(DetailSheet, ElementsWithParticularWordings) {
    const TextList data = DataListWith({
        {u"[Zeit]", 26, u"0000, Древность"},
        {u"[Dichte]", 26, u"7.874"},
        {u"[engl]", 26, u"Iron"},
        {u"[Schalen]", 58, u"22626:26:126102"},
        {u"[Zeit]", 80, u"0000, Древность"},
        {u"[STEmp]", 80, u"-39"},
        {u"[SiTemp]", 80, u"357"},
        {u"[Schalen]", 80, u"22626:26:>26:02"},
        {u"[Schalen]", 92, u"22626:26:>26:32612"},
        {u"[engl]", 58, u"+"},
        {u"[Schalen]", 2, u"2"},
        {u"[Zeit]", 87, u"1939, Перей"},
        {u"[STEmp]", 87, u"27"},
        {u"[Dichte]", 117, u" "},
        {u"[STEmp]", 117, u""},
        {u"[SiTemp]", 117, u""},
        {u"[engl]", 117, u""},
        {u"[Schalen]", 117, u""},
        {u"[Zeit]", 117, u"2010"},
        {u"[Zeit]", 92, u"17?9, Клапрот"},
        {u"[Atommasse]", 116, u"[293]"},
        {u"[Neg]", 116, u"0"},
        {u"[Neg]", 115, u"0.9x"},
    });
    const ElementCase cases[] = {
        // No shell line: the occupancy is unknown, in one line.
        {26,
         11,
         {{1, u"VIII группа, побочная подгруппа Металл"},
          {5, u"Открытие\tизвестно с древних времён"},
          {6, u"Плотность\t7.874 г/см³"},
          {7, u"Температура плавления\tнеизвестна"},
          {9, u"Английское название\tIron"},
          {10, u"Орбитальное размещение\tнеизвестно"}}},
        // "+" leaves the English line out as "-" does.
        {58,
         16,
         {{1, u"Лантаноид Металл"},
          {11, u"\t3s = 2    3p = 6    3d = 10"},
          {12, u"\t4s = 2    4p = 6    4d = 10    4f = 1"},
          {13, u"\t5s = 2    5p = 6    5d = 1    5f = 0"}}},
        {80,
         16,
         {{7, u"Температура плавления\t-39 °C"},
          {8, u"Температура кипения\t357 °C"},
          {12, u"\t4s = 2    4p = 6    4d = 10    4f = 14"},
          {13, u"\t5s = 2    5p = 6    5d = 10    5f = 0"}}},
        // A year that does not read as one is shown as written, not taken for antiquity.
        {92,
         16,
         {{1, u"Актиноид Металл"},
          {5, u"Открытие\t17?9, Клапрот"},
          {13, u"\t5s = 2    5p = 6    5d = 10    5f = 3"},
          {14, u"\t6s = 2    6p = 6    6d = 1"},
          {15, u"\t7s = 2    7p = 0"}}},
        {2,
         16,
         {{1, u"VIII группа, главная подгруппа; Благородные газы"},
          {8, u"Температура кипения\tнеизвестна"},
          {9, u"Орбитальное размещение\t1s = 2"},
          {15, u"\t7s = 0    7p = 0"}}},
        {87,
         10,
         {{1, u"I группа, главная подгруппа; Щелочные металлы Лёгкий металл"},
          {5, u"Открытие\t1939, Перей"},
          {6, u"Плотность\tнеизвестна"},
          {7, u"Температура плавления\t27 °C"}}},
        // Every missing value is said to be unknown, in a word that agrees with its label; an
        // empty English line is left out as "-" is.
        {117,
         10,
         {{1, u"VII группа, главная подгруппа Металл"},
          {2, u"Относительная атомная масса\tнеизвестна"},
          {3, u"Электронная конфигурация\tнеизвестна"},
          {4, u"Электроотрицательность\tнеизвестна"},
          {5, u"Открытие\t2010"},
          {6, u"Плотность\tнеизвестна"},
          {7, u"Температура плавления\tнеизвестна"},
          {8, u"Температура кипения\tнеизвестна"},
          {9, u"Орбитальное размещение\tнеизвестно"}}},
    };
    for (const ElementCase& c : cases)
        ExpectLines(c, BuildDetailSheet(FactsFrom(c.n, data)));

    // A mass that is no number is shown as written; only the list's 0 or "-" is unknown.
    const Lines element116 = BuildDetailSheet(FactsFrom(116, data)).lines;
    EXPECT_EQ(TabbedText(element116[2]), u"Относительная атомная масса\t[293]");
    EXPECT_EQ(TabbedText(element116[4]), u"Электроотрицательность\tнеизвестна");
    EXPECT_EQ(TabbedText(BuildDetailSheet(FactsFrom(115, data)).lines[4]),
              u"Электроотрицательность\t0.9x (по Оллреду — Рохову)");
}

TEST(DetailSheet, BuiltInLists) {
    const DetailSheet hydrogen = BuildDetailSheet(FactsOf(1));
    EXPECT_EQ(hydrogen.heading, u"  1  Водород : H");
    ASSERT_EQ(hydrogen.lines.size(), HydrogenLines.size());
    for (std::size_t i = 0; i < HydrogenLines.size(); ++i) {
        if (i == 5) {
            EXPECT_EQ(hydrogen.lines[i].label, u"Открытие");
            EXPECT_TRUE(hydrogen.lines[i].value->starts_with(u"1766, ")) << "discovery";
            EXPECT_GT(hydrogen.lines[i].value->size(), std::u16string_view(u"1766, ").size()) << "discoverer";
        } else {
            EXPECT_EQ(hydrogen.lines[i], HydrogenLines[i]) << i;
        }
    }

    // Every element has the English name line and seven orbital lines.
    for (int n = 1; n <= ElementCount; ++n) {
        const DetailSheet sheet = BuildDetailSheet(FactsOf(n));
        EXPECT_EQ(sheet.lines.size(), 17u) << n;
        for (const SheetLine& line : sheet.lines)
            EXPECT_FALSE(line.label.starts_with(u"; ") || line.value == u"")
                << "element " << n << ", a line half there";
    }

    const ElementCase cases[] = {
        {26,
         17,
         {{1, u"VIII группа, побочная подгруппа Металл"}, {5, u"Открытие\tизвестно с древних времён"}}},
        {58, 17, {{1, u"Лантаноид Металл"}, {12, u"\t3s = 2    3p = 6    3d = 10"}}},
        {80, 17, {{7, u"Температура плавления\t-39 °C"}, {13, u"\t4s = 2    4p = 6    4d = 10    4f = 14"}}},
        {2,
         17,
         {{1, u"VIII группа, главная подгруппа; Благородные газы"}, {9, u"Английское название\tHelium"}}},
        {43, 17, {{2, u"Относительная атомная масса\t[98]"}, {3, u"Электронная конфигурация\t[Kr] 4d5 5s2"}}},
        {87,
         17,
         {{1, u"I группа, главная подгруппа; Щелочные металлы Лёгкий металл"},
          {6, u"Плотность\tнеизвестна"}}},
        // The table classes tennessine and oganesson as metals, not as halogen and noble gas.
        {117,
         17,
         {{1, u"VII группа, главная подгруппа Металл"},
          {2, u"Относительная атомная масса\t[294]"},
          {3, u"Электронная конфигурация\t[Rn] 5f14 6d10 7s2 7p5"},
          {5, u"Открытие\t2010"},
          {7, u"Температура плавления\tнеизвестна"},
          {9, u"Английское название\tTennessine"},
          {16, u"\t7s = 2    7p = 5"}}},
        // The list's 0 stands for an unknown electronegativity.
        {118,
         17,
         {{1, u"VIII группа, главная подгруппа Металл"}, {4, u"Электроотрицательность\tнеизвестна"}}},
    };
    for (const ElementCase& c : cases)
        ExpectLines(c, BuildDetailSheet(FactsOf(c.n)));
}

TEST(DetailSheet, GasDensityKeepsAtMostFiftyCharacters) {
    const std::u16string longGas = u"-" + std::u16string(60, u'1');
    const TextList data = DataListWith({{u"[Dichte]", 8, longGas}});
    EXPECT_EQ(TabbedText(BuildDetailSheet(FactsFrom(8, data)).lines[6]),
              u"Плотность\t" + std::u16string(50, u'1') + u" г/л");
}

TEST(DetailSheet, ShortListsReadAsEmptyLines) {
    const DetailSheet sheet = BuildDetailSheet(FactsFrom(118, TextList{}, TextList{u"Водород"}));
    EXPECT_EQ(sheet.heading, u"  118   : Og");
    EXPECT_EQ(sheet.lines.front(), (SheetLine{u"Латинское название", u""}));
    EXPECT_EQ(sheet.lines[6], (SheetLine{u"Плотность", u"неизвестна"}));
    EXPECT_EQ(sheet.lines.back(), (SheetLine{u"Орбитальное размещение", u"неизвестно"}));
    EXPECT_EQ(sheet.lines.size(), 10u);
}

// The detail area as the window fills it: the sheet's lines, then the isotope step's.
TEST(DetailSheet, IsotopeLinesFollowTheOrbitalLines) {
    Lines lines = BuildDetailSheet(FactsFrom(1, HydrogenData)).lines;
    fixtures::RecordingCanvas canvas(ChartWidth, ChartHeight);
    const TextList isotopes = {u"H-1", u"99.985", u"H-2", u"0.015"};
    DrawIsotopeChart(FactsFrom(1, HydrogenData, NameList(), isotopes).isotopes, canvas, lines);
    Lines expected = HydrogenLines;
    expected.insert(
        expected.end(),
        {{u"Смешанный элемент", std::nullopt}, {u"", u"Изотоп 1 : 99.985 %"}, {u"", u"Изотоп 2 : 0.015 %"}});
    EXPECT_EQ(lines, expected);
}

// Selecting is spoken as the heading and the first lines, with blanks and letters fit for speech.
TEST(DetailSheet, SelectionIsSpokenAsTheHeadingAndTheFirstLines) {
    const DetailSheet iron = BuildDetailSheet(FactsOf(26));
    EXPECT_EQ(
        SpokenSelection(iron, 2),
        u"Выбран, 26 Железо, феррум. Латинское название, Ferrum. восьмая группа, побочная подгруппа, Металл");
    EXPECT_EQ(SpokenSelection(iron, 0), u"Выбран, 26 Железо, феррум");
    EXPECT_TRUE(
        SpokenSelection(iron, 1000).ends_with(u". " + SpokenForm(SpokenSheetLine(iron.lines.back()))));
}

} // namespace
} // namespace ptable
