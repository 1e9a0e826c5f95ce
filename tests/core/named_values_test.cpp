// The tables that name the palettes and the languages: each value is named once, a name gives back
// its value, and a name is read exactly as written, as the settings file and the page pass it.

#include "data/ColourPalette.h"
#include "text/Language.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace ptable {
namespace {

template <typename Value, std::size_t Count>
void ExpectEachNameGivesItsValue(const NamedValues<Value, Count>& table) {
    std::set<std::string_view> names;
    for (const NamedValue<Value>& row : table) {
        EXPECT_TRUE(names.insert(row.name).second) << "twice: " << row.name;
        EXPECT_EQ(NameOf(table, row.value), row.name);
        EXPECT_EQ(ValueNamed(table, row.name), row.value) << row.name;
    }
}

TEST(NamedValues, EachNameGivesItsValue) {
    ExpectEachNameGivesItsValue(PaletteNames);
    ExpectEachNameGivesItsValue(LanguageCodes);
    EXPECT_EQ(LanguageCode(Language::English), "en");
}

TEST(NamedValues, AnotherNameGivesNothing) {
    for (const std::string_view name : {"", "EN", "en ", "english", "r"})
        EXPECT_FALSE(ValueNamed(LanguageCodes, name)) << name;
    EXPECT_FALSE(ValueNamed(PaletteNames, "Contrast"));
    constexpr NamedValues<Language, 1> RussianOnly = {{{Language::Russian, "ru"}}};
    EXPECT_TRUE(NameOf(RussianOnly, Language::English).empty());
}

} // namespace
} // namespace ptable
