#include "data/DataListAccess.h"
#include "data/TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace ptable {
namespace {

struct IntegerCase {
    std::u16string_view text;
    std::int32_t value;
    int errorPosition;
};

void ExpectIntegerCases(std::span<const IntegerCase> cases) {
    for (const auto& c : cases) {
        const IntegerParse r = ParseInteger(c.text);
        const std::string label(c.text.begin(), c.text.end());
        EXPECT_EQ(r.value, c.value) << label;
        EXPECT_EQ(r.errorPosition, c.errorPosition) << label;
    }
}

TEST(ParseInteger, ValueAndErrorPosition) {
    const IntegerCase cases[] = {
        {u"0000", 0, 0},
        {u" 12", 12, 0},
        {u"12 ", 12, 3},
        {u"-", 0, 2},
        {u"", 0, 1},
        {u"-1a", 1, 3},
        {u"+1", 1, 0},
        {u"-37", -37, 0},
        {u"1954", 1954, 0},
        {u"   ", 0, 4},
        {u"\t5", 0, 1}, // only blanks are skipped, not TABs
        {u"1.5", 1, 2},
        {u"1,5", 1, 2},
        {u"+-1", 0, 2},
        {u"- 1", 0, 2},
        {u"2147483647", 2147483647, 0},
        {u"-2147483648", std::numeric_limits<std::int32_t>::min(), 0},
        {u"12345678901", 1234567890, 11}, // the eleventh digit arrives above 214748364
        {u"1050, Древняя Греция", 1050, 5},
        {u"Древность", 0, 1},
    };
    ExpectIntegerCases(cases);
}

TEST(ParseInteger, Overflow) {
    // A positive value one above the largest fails at the end; the negative bound is accepted.
    EXPECT_EQ(ParseInteger(u"2147483648").errorPosition, 11);
    EXPECT_EQ(ParseInteger(u"2147483648").value, std::numeric_limits<std::int32_t>::min()); // 32-bit pattern
    EXPECT_NE(ParseInteger(u"-2147483649").errorPosition, 0);
    EXPECT_EQ(ParseInteger(u"-2147483647").value, -2147483647);
}

TEST(ParseInteger, HexadecimalPrefixes) {
    const IntegerCase cases[] = {
        {u"$1F", 31, 0},
        {u"x1f", 31, 0},
        {u"X10", 16, 0},
        {u"0x10", 16, 0},
        {u"0XaB", 171, 0},
        {u"-$10", -16, 0},
        {u" +0x7FFFFFFF", 2147483647, 0},
        {u"$FFFFFFFF", -1, 0}, // 32 bits, sign applied at the end
        {u"$", 0, 2},
        {u"0x", 0, 3},
        {u"-x", 0, 3},
        {u"$1G", 1, 3},
        {u"$123456789", 0x12345678, 10}, // a ninth digit arrives above $0FFFFFFF
        {u"0", 0, 0},
        {u"00x1", 0, 3}, // only a single "0" introduces the prefix
    };
    ExpectIntegerCases(cases);
}

struct DecimalCase {
    std::u16string_view text;
    double value;
    bool fails;
};

TEST(ParseDecimal, ValueAndFailure) {
    const DecimalCase cases[] = {
        {u"-0.089", -0.089, false}, {u"2e-10", 2e-10, false},
        {u"1e-17", 1e-17, false},   {u"12.", 12.0, false},
        {u".5", 0.5, false},        {u"+4.10", 4.10, false},
        {u"  22.5", 22.5, false},   {u"466000", 466000.0, false},
        {u"1E+3", 1000.0, false},   {u"1,5", 1.0, true},
        {u"1.5x", 15.0, true},      {u"-1.5x", 15.0, true},
        {u" ", 0.0, true},          {u"-", 0.0, true},
        {u"", 0.0, true},           {u"[WLeit]", 0.0, true},
        {u"-/-", 0.0, true},        {u"1.5e", 15.0, true},
        {u"1.5e+", 15.0, true},     {u"2e-1x", 2.0, true}, // exponent digits do not count
        {u"12 ", 12.0, true},       {u"\t1", 0.0, true},
        {u"inf", 0.0, true},        {u"-259/-253", 259.0, true},
    };
    for (const auto& c : cases) {
        const DecimalParse r = ParseDecimal(c.text);
        const std::string label(c.text.begin(), c.text.end());
        EXPECT_EQ(r.value, c.value) << label;
        EXPECT_EQ(r.errorPosition != 0, c.fails) << label;
    }
}

TEST(ParseDecimal, ErrorPositions) {
    EXPECT_EQ(ParseDecimal(u"").errorPosition, 1);
    EXPECT_EQ(ParseDecimal(u" ").errorPosition, 2);
    EXPECT_EQ(ParseDecimal(u"-").errorPosition, 2);
    EXPECT_EQ(ParseDecimal(u"1,5").errorPosition, 2);
    EXPECT_EQ(ParseDecimal(u"1.5x").errorPosition, 4);
    EXPECT_EQ(ParseDecimal(u"1e").errorPosition, 3);
    EXPECT_EQ(ParseDecimal(u"[WLeit]").errorPosition, 1);
}

TEST(ParseDecimal, RoundsToTheNearestDouble) {
    // Halfway between 1 and the next double, and just above it: ties go to even.
    EXPECT_EQ(ParseDecimal(u"1.00000000000000011102230246251565404236316680908203125").value, 1.0);
    EXPECT_EQ(ParseDecimal(u"1.000000000000000111022302462515654042363166809082031251").value,
              std::nextafter(1.0, 2.0));
    EXPECT_EQ(ParseDecimal(u"5.390").value, 5.39);
    EXPECT_EQ(ParseDecimal(u"0.7").value, 0.7);
}

TEST(ParseDecimal, OutOfRangeAndDegenerateForms) {
    EXPECT_EQ(ParseDecimal(u"1e999").value, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDecimal(u"-1e999").value, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDecimal(u"1e-999").value, 0.0);
    EXPECT_EQ(ParseDecimal(u"0.001e-998").value, 0.0);
    EXPECT_EQ(ParseDecimal(u"1e99999999999999999999").errorPosition, 0);
    // The accepted form allows both digit runs to be empty.
    EXPECT_EQ(ParseDecimal(u".").errorPosition, 0);
    EXPECT_EQ(ParseDecimal(u".").value, 0.0);
}

struct SubTextCase {
    std::u16string_view text;
    int index, count;
    std::u16string_view result;
};

TEST(SubText, ClampsIndexAndCount) {
    const SubTextCase cases[] = {
        {u"-", 1, 2, u"-"},
        {u"986/-", 5, 255, u"-"},
        {u"abc", 1, -1, u""},
        {u"0000, Древность", 1, 4, u"0000"},
        {u"0000, Древность", 7, 3, u"Дре"},
        {u"abc", 0, 2, u"ab"},
        {u"abc", -5, 1, u"a"},
        {u"abc", 4, 1, u""},
        {u"abc", 3, 100, u"c"},
        {u"", 1, 1, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubText(c.text, c.index, c.count), c.result) << c.index << "," << c.count;
}

TEST(PosOf, FirstOccurrenceOrZero) {
    EXPECT_EQ(PosOf(u"/", u"-/-"), 2);
    EXPECT_EQ(PosOf(u",", u"6,6"), 2);
    EXPECT_EQ(PosOf(u"-", u"1e-10"), 3);
    EXPECT_EQ(PosOf(u"/", u""), 0);
    EXPECT_EQ(PosOf(u"", u"abc"), 0);
    EXPECT_EQ(PosOf(u"/", u"1538"), 0);
    EXPECT_EQ(PosOf(u"Греция", u"1050, Древняя Греция"), 15);
}

TEST(DeleteText, RemovesInPlaceWithinBounds) {
    struct Case {
        std::u16string_view text;
        int index, count;
        std::u16string_view result;
    };
    const Case cases[] = {
        {u"Ho-*163", 1, 3, u"*163"},  {u"abc", 2, 100, u"a"}, {u"abc", 0, 1, u"abc"},
        {u"abc", 4, 1, u"abc"},       {u"abc", 1, 0, u"abc"}, {u"abc", 1, -2, u"abc"},
        {u"Древность", 4, 6, u"Дре"},
    };
    for (const auto& c : cases) {
        std::u16string text(c.text);
        DeleteText(text, c.index, c.count);
        EXPECT_EQ(text, c.result) << c.index << "," << c.count;
    }
}

TEST(IntToText, DigitsWithSign) {
    EXPECT_EQ(IntToText(0), u"0");
    EXPECT_EQ(IntToText(118), u"118");
    EXPECT_EQ(IntToText(-273), u"-273");
    EXPECT_EQ(IntToText(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
}

TEST(DataListAccess, FindsSectionsAndLines) {
    const TextList list = {u"[Atommasse]", u"1.008",   u"4.003", u"[SHeat]",
                           u"14304",       u"[WLeit]", u"0.18",  u"[#]"};
    EXPECT_EQ(FindSection(list, u"[SHeat]"), 3);
    EXPECT_EQ(FindSection(list, u"[sheat]"), 3);
    EXPECT_EQ(FindSection(list, u"[Zeit]"), -1);
    EXPECT_EQ(SectionLine(list, u"[Atommasse]", 2), u"4.003");
    // A short section is read past its end, the next header first.
    EXPECT_EQ(SectionLine(list, u"[SHeat]", 2), u"[WLeit]");
    EXPECT_EQ(ParseDecimal(SectionLine(list, u"[SHeat]", 2)).value, 0.0);
    // Nothing is read outside the list.
    EXPECT_EQ(SectionLine(list, u"[SHeat]", 5), u"");
    EXPECT_EQ(SectionLine(list, u"[Zeit]", 1), u"");
}

TEST(DataListAccess, CaseFoldingCoversCyrillic) {
    const TextList list = {u"Древность", u"[ДРЕВНОСТЬ]"};
    EXPECT_EQ(FindSection(list, u"ДРЕВНОСТЬ"), 0);
    EXPECT_EQ(FindSection(list, u"[древность]"), 1);
}

} // namespace
} // namespace ptable
