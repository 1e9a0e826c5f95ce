// Find as you type: what a typed text finds, and when the typing starts a new search.

#include "view/ElementSearch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace ptable {
namespace {

using std::chrono::milliseconds;

TEST(ElementSearch, FindsByNumberSymbolAndNames) {
    struct Case {
        std::u16string typed;
        int found;
    };
    const Case cases[] = {
        {u"26", 26},    {u"2", 2},           {u"026", 26},   {u"118", 118}, {u"119", 0},   {u"0", 0},
        {u"00026", 0},  {u"99999999999", 0}, // too long to be a number, and no overflow
        {u"Fe", 26},    {u"fE", 26},         {u"c", 6},      {u"cl", 17},   {u"f", 9},     // symbols first
        {u"жел", 26},   {u"ЖЕЛЕЗО", 26},     {u"хлор", 17},  {u"ferr", 26}, {u"iron", 26}, // names
        {u"helium", 2}, {u"Hydrogen", 1},    {u"железа", 0}, {u"zzz", 0},   {u"", 0},      {u"2a", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindElement(c.typed), c.found) << std::string(c.typed.begin(), c.typed.end());
}

TEST(ElementSearch, TypingGoesOnUntilAPause) {
    TypedSearch search;
    EXPECT_EQ(search.Type(u"2", milliseconds(10'000)), 2);
    EXPECT_EQ(search.Type(u"6", milliseconds(11'000)), 26); // a pause of exactly the limit goes on
    EXPECT_EQ(search.Text(), u"26");
    EXPECT_EQ(search.Type(u"f", milliseconds(12'001)), 9); // a longer one starts anew
    EXPECT_EQ(search.Type(u"e", milliseconds(12'100)), 26);
    search.Clear();
    EXPECT_TRUE(search.Text().empty());
    EXPECT_EQ(search.Type(u"ж", milliseconds(12'200)), 26);
}

} // namespace
} // namespace ptable
