// What a screen reader is given to say: numbers, units, marks, group numbers and symbols, and how
// espeak-ng's Russian voice reads what it is given.

#include "data/ElementFacts.h"
#include "data/SpokenForm.h"
#include "data/SymbolReadings.h"
#include "details/DetailSheet.h"
#include "properties/ClassRule.h"
#include "properties/DisplayRules.h"
#include "support/MixedWords.h"
#include "view/SpokenTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace ptable {
namespace {

using fixtures::Utf8;

struct SpokenCase {
    std::u16string shown;
    std::u16string spoken;
};

TEST(NumberWords, AgreeInGenderAndCount) {
    const std::pair<std::int64_t, std::u16string> cases[] = {
        {0, u"ноль"},
        {1, u"один"},
        {12, u"двенадцать"},
        {21, u"двадцать один"},
        {874, u"восемьсот семьдесят четыре"},
        {1001, u"одна тысяча один"},
        {2000, u"две тысячи"},
        {5845, u"пять тысяч восемьсот сорок пять"},
        {2000000, u"два миллиона"},
    };
    for (const auto& [n, words] : cases)
        EXPECT_EQ(NumberWords(n), words) << n;
    EXPECT_EQ(NumberWords(2, true), u"две");
    EXPECT_EQ(NumberWords(91, true), u"девяносто одна");
}

TEST(SpokenDecimal, SaysEveryShownDigitWithItsDenominator) {
    const SpokenCase cases[] = {
        {u"7.874", u"семь целых восемьсот семьдесят четыре тысячных"},
        {u"1.008", u"одна целая восемь тысячных"},
        {u"2.10", u"две целых десять сотых"}, // the shown zero is said
        {u"0.5", u"ноль целых пять десятых"},
        {u"-0.01", u"минус ноль целых одна сотая"},
        {u"91,754", u"девяносто одна целая семьсот пятьдесят четыре тысячных"},
        {u"3.1415926", u"три целых один четыре один пять девять два шесть"}, // past millionths
        {u"-12345678901.5", u"минус 12345678901 целая пять десятых"},        // beyond the words
        {u"7", u"7"},                                                        // no decimal: kept
        {u"7.", u"7."},
        {u"", u""},
    };
    for (const SpokenCase& c : cases)
        EXPECT_EQ(SpokenDecimal(c.shown), c.spoken) << Utf8(c.shown);
}

TEST(SpokenForm, SaysTheShownTextsInWords) {
    const SpokenCase cases[] = {
        {u"Плотность\t7.874 г/см³", u"Плотность, семь целых восемьсот семьдесят четыре тысячных грамма на "
                                    u"кубический сантиметр"},
        {u"Температура плавления\t-259°C", u"Температура плавления, минус 259 градусов Цельсия"},
        {u"Температура кипения\t2861°C", u"Температура кипения, 2861 градус Цельсия"},
        {u"Изотоп 56 : 91.754 %",
         u"Изотоп 56, девяносто одна целая семьсот пятьдесят четыре тысячных процента"},
        {u"Изотоп 60 : 0 %, радиоактивен", u"Изотоп 60, 0 процентов, радиоактивен"},
        {u"Изотоп 3 : 1E-10 %", u"Изотоп 3, 1 на 10 в степени минус 10 процента"},
        {u"0.41 - 0.6 Å", u"от ноль целых сорок одна сотая до ноль целых шесть десятых ангстрема"},
        {u"-100 - 0 °C", u"от минус 100 до 0 градусов Цельсия"},
        {u"0.7 ... 0.9", u"от ноль целых семь десятых до ноль целых девять десятых"},
        {u"> 2.5 Å", u"больше две целых пять десятых ангстрема"},
        {u"0.2 - 0.4 Дж/(г·К)",
         u"от ноль целых две десятых до ноль целых четыре десятых джоуля на грамм на кельвин"},
        {u"5 - 6 В", u"от 5 до 6 вольт"},
        {u"основной/кислотный", u"основной или кислотный"},
        {u"Свойство оксида: основной", u"Свойство оксида, основной"},
        {u"группа IV", u"четвёртая группа"},
        {u"группа VIII", u"восьмая группа"},
        {u"8.подгруппа Металл", u"восьмая группа, побочная подгруппа, Металл"},
        {u"1.основная группа Неметалл", u"первая основная группа Неметалл"},
        {u"Электронная конфигурация\tAr 3d6 4s2", u"Электронная конфигурация, аргон 3 дэ 6 4 эс 2"},
        {u"\t2s = 2    2p = 6", u"2 эс 2, 2 пэ 6"},
        {u"Электроотрицательность\t1.64 (по Оллреду — Рохову)",
         u"Электроотрицательность, одна целая шестьдесят четыре сотых, по шкале Оллреда и Рохова"},
        {u"Выбран: 26 Железо : Fe. Латинское название: Ferrum",
         u"Выбран, 26 Железо, феррум. Латинское название, Ferrum"},
        {u"  17  Хлор : Cl", u"17 Хлор"}, // the symbol read as the name: said once
        {u"Mеталлы", u"Металлы"},         // a look-alike Latin letter
        {u"-", u"прочерк"},               // what a voice would name "дефис"
        {u"Температура, °C", u"Температура, градусы Цельсия"},
        {u"2.Потенциал ионизации", u"второй Потенциал ионизации"},
        {u"", u""},
    };
    for (const SpokenCase& c : cases)
        EXPECT_EQ(SpokenForm(c.shown), c.spoken) << Utf8(c.shown);
}

// The marks speech-dispatcher's Russian symbols name at Debian's default level ("most"), and the
// superscripts it names at every level.
constexpr std::u16string_view NamedMarks = u":;()/\\-–—°³²·<>%\"=*+#&[]{}|~^_@";

bool HasNamedMark(std::u16string_view text) {
    return text.find_first_of(NamedMarks) != std::u16string_view::npos;
}

// Every text a screen reader gets of the table, the legend and every element's sheet.
TEST(SpokenForm, LeavesNoMarkAVoiceWouldName) {
    for (int p = 0; p < PropertyCount; ++p) {
        const DisplayState state = ChooseProperty(DisplayState{}, static_cast<Property>(p));
        EXPECT_FALSE(HasNamedMark(SpokenLegendClasses(state.property))) << p;
        for (int n = 1; n <= ElementCount; ++n)
            for (int colourClass = 0; colourClass < ColourClassCount; ++colourClass) {
                const std::u16string spoken = SpokenElementDescription(state, n, colourClass);
                ASSERT_FALSE(HasNamedMark(spoken)) << Utf8(spoken);
            }
    }
    for (int n = 1; n <= ElementCount; ++n) {
        EXPECT_FALSE(HasNamedMark(SpokenElementName(n))) << n;
        const DetailSheet sheet = BuildDetailSheet(FactsOf(n));
        EXPECT_FALSE(HasNamedMark(SpokenSelection(sheet, sheet.lines.size()))) << n;
    }
    DisplayState history;
    history.historyMode = true;
    EXPECT_FALSE(HasNamedMark(SpokenHistorySummary(history)));
}

TEST(SpokenElementName, GivesTheSchoolReadingOfTheSymbol) {
    EXPECT_EQ(SpokenElementName(26), u"26 Железо, феррум");
    EXPECT_EQ(SpokenElementName(1), u"1 Водород, аш");
    EXPECT_EQ(SpokenElementName(6), u"6 Углерод, цэ");
    EXPECT_EQ(SpokenElementName(10), u"10 Неон"); // read as its name: said once
    for (const auto& [symbol, reading] : SymbolReadings) {
        int n = 1;
        while (n <= ElementCount && Elements[static_cast<std::size_t>(n - 1)].symbol != symbol)
            ++n;
        ASSERT_LE(n, ElementCount) << "no element " << Utf8(symbol);
        EXPECT_EQ(SymbolReading(n), reading);
    }
    EXPECT_EQ(SymbolReading(10), u"неон");
}

// espeak-ng's Russian voice, as speech-dispatcher drives it, in its phoneme notation (-x).
std::string Phonemes(std::u16string_view text) {
    const std::string command = "espeak-ng -v ru -q -x --stdin 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen(("printf '%s' '" + Utf8(text) + "' | " + command).c_str(), "r"), pclose);
    std::string phonemes;
    if (!pipe)
        return phonemes;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        phonemes += buffer.data();
    return phonemes;
}

// The voice reads the spoken form as the number written out by hand, and misreads the shown one.
TEST(SpokenForm, EspeakNgReadsTheNumbersAsTheyAre) {
    if (Phonemes(u"один").empty())
        GTEST_SKIP() << "espeak-ng is not installed";
    const struct {
        std::u16string shown;
        std::u16string heard;
    } cases[] = {
        {u"7.874", u"семь целых восемьсот семьдесят четыре тысячных"},
        {u"55.845", u"пятьдесят пять целых восемьсот сорок пять тысячных"},
        {u"91.754 %", u"девяносто одна целая семьсот пятьдесят четыре тысячных процента"},
        {u"1.64", u"одна целая шестьдесят четыре сотых"},
        {u"-259°C", u"минус 259 градусов Цельсия"},
        {u"1538°C", u"1538 градусов Цельсия"},
        {u"0.41 - 0.6 Å", u"от ноль целых сорок одна сотая до ноль целых шесть десятых ангстрема"},
    };
    for (const auto& c : cases) {
        const std::string heard = Phonemes(c.heard);
        EXPECT_EQ(Phonemes(SpokenForm(c.shown)), heard) << Utf8(c.shown);
        EXPECT_NE(Phonemes(c.shown), heard) << Utf8(c.shown);
    }
    // The point between digits is a thousands separator to the voice: "seven thousand…".
    const std::string thousand = Phonemes(u"тысяч");
    EXPECT_NE(Phonemes(u"7.874").find(thousand.substr(0, thousand.find('\n'))), std::string::npos);
}

} // namespace
} // namespace ptable
