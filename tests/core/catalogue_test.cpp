// The text catalogue: every message in every language, places filled by position, and the plural
// and gender forms each language's grammar gives.

#include "support/MixedWords.h"
#include "text/Catalogue.h"
#include "text/TemplateRules.h"

#include <gtest/gtest.h>

#include <string>

namespace ptable {
namespace {

TEST(Catalogue, EveryMessageHasATextInEveryLanguageWithTheSourcesPlaces) {
    for (std::size_t k = 0; k < MessageCount; ++k) {
        const auto message = static_cast<Message>(k);
        const std::uint32_t source = PlacesOf(Template(message, Language::Russian), Language::Russian);
        for (const Language language : Languages) {
            const std::u16string_view text = Template(message, language);
            EXPECT_FALSE(text.empty()) << "message " << k << " in " << LanguageCode(language);
            EXPECT_EQ(PlacesOf(text, language), source)
                << "message " << k << " in " << LanguageCode(language);
        }
    }
}

TEST(Catalogue, EnglishIsWrittenInLatinLetters) {
    for (std::size_t k = 0; k < MessageCount; ++k) {
        const std::u16string_view text = Template(static_cast<Message>(k), Language::English);
        for (const char16_t c : text)
            EXPECT_FALSE(c >= 0x0400 && c <= 0x04FF) << "message " << k << ": " << fixtures::Utf8(text);
    }
}

TEST(Catalogue, TextsWithoutALanguageFollowTheInterfaceLanguage) {
    ASSERT_EQ(InterfaceLanguage(), Language::Russian) << "Russian until a front-end chooses";
    SetInterfaceLanguage(Language::English);
    const std::u16string english = Text(Message::SpokenPeriod, {u"4"});
    const std::u16string_view title = Template(Message::ProgramTitle);
    SetInterfaceLanguage(Language::Russian);
    EXPECT_EQ(english, Text(Message::SpokenPeriod, {u"4"}, Language::English));
    EXPECT_EQ(title, Template(Message::ProgramTitle, Language::English));
    EXPECT_NE(Template(Message::ProgramTitle), title);
}

TEST(Catalogue, PlacesAreFilledByTheirNumberInAnyOrder) {
    const Language ru = Language::Russian;
    EXPECT_EQ(Format(u"{2} после {1}", {u"а", u"б"}, ru), u"б после а");
    EXPECT_EQ(Format(u"{1}{1}", {u"ха"}, ru), u"хаха");
    EXPECT_EQ(Format(u"{3} нет", {u"а"}, ru), u" нет") << "a place without its argument stays empty";
    EXPECT_EQ(Format(u"{x} {} {", {}, ru), u"{x} {} {") << "a brace without a digit is itself";
    EXPECT_EQ(Text(Message::FormulaUnknownElement, {u"Xx", Count(3)}),
              u"Неизвестный элемент «Xx» в позиции 3");
    EXPECT_EQ(Text(Message::FormulaUnknownElement, {u"Xx", Count(3)}, Language::English),
              u"Unknown element “Xx” at position 3");
    EXPECT_EQ(Count(-9223372036854775807 - 1).text, u"-9223372036854775808");
    EXPECT_EQ(Count(0).text, u"0");
}

TEST(Catalogue, PluralFormsFollowEachLanguagesRule) {
    const struct {
        std::int64_t count;
        const char16_t* russian;
        const char16_t* english;
    } rows[] = {
        {0, u"0 электронов", u"0 electrons"},       {1, u"1 электрон", u"1 electron"},
        {2, u"2 электрона", u"2 electrons"},        {4, u"4 электрона", u"4 electrons"},
        {5, u"5 электронов", u"5 electrons"},       {11, u"11 электронов", u"11 electrons"},
        {12, u"12 электронов", u"12 electrons"},    {14, u"14 электронов", u"14 electrons"},
        {21, u"21 электрон", u"21 electrons"},      {22, u"22 электрона", u"22 electrons"},
        {25, u"25 электронов", u"25 electrons"},    {101, u"101 электрон", u"101 electrons"},
        {111, u"111 электронов", u"111 electrons"}, {112, u"112 электронов", u"112 electrons"},
        {122, u"122 электрона", u"122 electrons"},  {1001, u"1001 электрон", u"1001 electrons"},
        {-1, u"-1 электрон", u"-1 electron"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Format(u"{1} {1#электрон|электрона|электронов}", {Count(row.count)}, Language::Russian),
                  row.russian)
            << row.count;
        EXPECT_EQ(Format(u"{1} {1#electron|electrons}", {Count(row.count)}, Language::English), row.english)
            << row.count;
    }
}

TEST(Catalogue, GenderFormsAgreeWithTheNoun) {
    const std::u16string_view chosen = u"{1?Выбран|Выбрана|Выбрано} {1}";
    EXPECT_EQ(Format(chosen, {Argument(u"водород", Gender::Masculine)}, Language::Russian),
              u"Выбран водород");
    EXPECT_EQ(Format(chosen, {Argument(u"сера", Gender::Feminine)}, Language::Russian), u"Выбрана сера");
    EXPECT_EQ(Format(chosen, {Argument(u"железо", Gender::Neuter)}, Language::Russian), u"Выбрано железо");
}

TEST(Catalogue, TheAtomsSubshellIsSpokenWithItsCountsAgreeing) {
    const auto spoken = [](int electrons, std::u16string unpaired, Language language) {
        return Text(Message::SpokenSubshell,
                    {u"3d",
                     Argument(std::u16string(ListItem(Message::CountWords, electrons, language)), electrons),
                     std::move(unpaired)},
                    language);
    };
    EXPECT_EQ(spoken(1, u"x", Language::Russian), u"3d: один электрон, x");
    EXPECT_EQ(spoken(3, u"x", Language::Russian), u"3d: три электрона, x");
    EXPECT_EQ(spoken(14, u"x", Language::Russian), u"3d: четырнадцать электронов, x");
    EXPECT_EQ(spoken(1, u"x", Language::English), u"3d: one electron, x");
    EXPECT_EQ(spoken(6, u"x", Language::English), u"3d: six electrons, x");
    EXPECT_EQ(ListItem(Message::CountWords, 15), u"") << "past the list's end";
}

// The hidden elements' count: the verb before the number agrees with it as well as the noun after.
TEST(Catalogue, TheHiddenCountsVerbAndNounAgreeWithTheCount) {
    const struct {
        std::int64_t hidden;
        const char16_t* russian;
        const char16_t* english;
    } rows[] = {
        {0, u"скрыто 0 элементов из 118", u"0 elements of 118 hidden"},
        {1, u"скрыт 1 элемент из 118", u"1 element of 118 hidden"},
        {3, u"скрыто 3 элемента из 118", u"3 elements of 118 hidden"},
        {11, u"скрыто 11 элементов из 118", u"11 elements of 118 hidden"},
        {101, u"скрыт 101 элемент из 118", u"101 elements of 118 hidden"},
        {118, u"скрыто 118 элементов из 118", u"118 elements of 118 hidden"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Text(Message::HiddenCount, {Count(row.hidden), Count(118)}), row.russian) << row.hidden;
        EXPECT_EQ(Text(Message::HiddenCount, {Count(row.hidden), Count(118)}, Language::English), row.english)
            << row.hidden;
    }
}

// A missing value's word agrees with the label's noun, which the sentence does not show.
TEST(Catalogue, TheUnknownWordAgreesWithAnUnshownNoun) {
    const auto unknown = [](Gender gender, Language language) {
        return Text(Message::UnknownValue, {Argument(std::u16string(), gender)}, language);
    };
    EXPECT_EQ(unknown(Gender::Masculine, Language::Russian), u"неизвестен");
    EXPECT_EQ(unknown(Gender::Feminine, Language::Russian), u"неизвестна");
    EXPECT_EQ(unknown(Gender::Neuter, Language::Russian), u"неизвестно");
    EXPECT_EQ(unknown(Gender::Neuter, Language::English), u"unknown");
}

TEST(Catalogue, MalformedTemplatesAreCaught) {
    constexpr std::uint32_t Malformed = ~std::uint32_t{0};
    EXPECT_EQ(PlacesOf(u"{1", Language::Russian), Malformed);
    EXPECT_EQ(PlacesOf(u"{1#а|б}", Language::Russian), Malformed) << "Russian has three plural forms";
    EXPECT_EQ(PlacesOf(u"{1#a|b|c}", Language::English), Malformed) << "English has two";
    EXPECT_EQ(PlacesOf(u"{1?а|б}", Language::Russian), Malformed) << "a gender choice has three forms";
    EXPECT_EQ(PlacesOf(u"{1x}", Language::Russian), Malformed);
    EXPECT_EQ(PlacesOf(u"{2} и {1#а|б|в}", Language::Russian), 0b110u);
}

} // namespace
} // namespace ptable
