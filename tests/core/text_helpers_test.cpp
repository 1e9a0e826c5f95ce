#include "data/BuiltinLists.h"
#include "data/DataListAccess.h"
#include "data/TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
        {u"+", 0, 2},
        {u"１", 0, 1}, // a full-width digit is not a digit
        {std::u16string_view(u"1\0z", 3), 1, 2},
        {u"7\xD800", 7, 2}, // a lone surrogate is an ordinary wrong character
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
        {u"-0.089", -0.089, false},
        {u"2e-10", 2e-10, false},
        {u"1e-17", 1e-17, false},
        {u"12.", 12.0, false},
        {u".5", 0.5, false},
        {u"+4.10", 4.10, false},
        {u"  22.5", 22.5, false},
        {u"466000", 466000.0, false},
        {u"1E+3", 1000.0, false},
        {u"1,5", 1.0, true},
        {u"1.5x", 15.0, true},
        {u"-1.5x", 15.0, true},
        {u" ", 0.0, true},
        {u"-", 0.0, true},
        {u"", 0.0, true},
        {u"[WLeit]", 0.0, true},
        {u"-/-", 0.0, true},
        {u"1.5e", 15.0, true},
        {u"1.5e+", 15.0, true},
        {u"2e-1x", 2.0, true}, // exponent digits do not count
        {u"12 ", 12.0, true},
        {u"\t1", 0.0, true},
        {u"inf", 0.0, true},
        {u"-259/-253", 259.0, true},
        {u"+", 0.0, true},
        {u"0x1", 0.0, true},
        {u"-.", 0.0, false},
        {u"e5", 0.0, false},
        {std::u16string_view(u"1\0", 2), 1.0, true},
        {u"2.5\xDC00", 25.0, true},
        // On failure the digits are read as one integer and rounded once, not digit by digit.
        {u"9141777631706690743x", 9141777631706690743.0, true},
        {u"91417776317066907.43x", 9141777631706690743.0, true},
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

TEST(Parsers, LongDigitRunsStayBounded) {
    const std::u16string nines(400, u'9');
    const std::u16string zeros(400, u'0');
    EXPECT_EQ(ParseInteger(nines).value, 999999999);
    EXPECT_EQ(ParseInteger(nines).errorPosition, 10);
    EXPECT_EQ(ParseInteger(zeros + u"42").value, 42); // leading zeros never overflow
    EXPECT_EQ(ParseInteger(zeros + u"42").errorPosition, 0);

    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ParseDecimal(nines).value, infinity);
    EXPECT_EQ(ParseDecimal(zeros + u"1.5").value, 1.5);
    EXPECT_EQ(ParseDecimal(u"0." + zeros + u"1e401").value, 1.0);
    EXPECT_EQ(ParseDecimal(u"1" + zeros + u"e-400").value, 1.0);
    // A failed parse of more digits than a double holds gives an infinity, not a wrapped value.
    const DecimalParse failed = ParseDecimal(nines + u"." + nines + u"x");
    EXPECT_EQ(failed.value, infinity);
    EXPECT_EQ(failed.errorPosition, 802);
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

TEST(FoldCase, LowersTheCapitalsOfLatinLatin1AndCyrillic) {
    const std::pair<char16_t, char16_t> cases[] = {
        {u'A', u'a'},
        {u'Z', u'z'},
        {u'À', u'à'},
        {u'Þ', u'þ'},
        {u'Ѐ', u'ѐ'},
        {u'Ё', u'ё'},
        {u'Џ', u'џ'},
        {u'А', u'а'},
        {u'Я', u'я'},
        // Kept: small letters, the sign between Ö and Ø, ß without a capital here, and the
        // characters just outside each range.
        {u'a', u'a'},
        {u'я', u'я'},
        {u'×', u'×'},
        {u'ß', u'ß'},
        {u'@', u'@'},
        {u'[', u'['},
        {u'¿', u'¿'},
        {u'\u03FF', u'\u03FF'},
        {u'ѐ', u'ѐ'},
        {u'0', u'0'},
    };
    for (const auto& [capital, small] : cases)
        EXPECT_EQ(FoldCase(capital), small) << static_cast<int>(capital);
}

TEST(DataListAccess, FindsSectionsAndLines) {
    const TextList list = {u"[Atommasse]", u"1.008",   u"4.003", u"[SHeat]",
                           u"14304",       u"[WLeit]", u"0.18",  u"[#]"};
    EXPECT_EQ(FindSection(list, u"[SHeat]"), 3);
    EXPECT_EQ(FindSection(list, u"[sheat]"), 3);
    EXPECT_EQ(FindSection(list, u"[Zeit]"), -1);
    EXPECT_EQ(SectionLine(list, FindSection(list, u"[Atommasse]"), 2), u"4.003");
    // A short section is read past its end, the next header first.
    EXPECT_EQ(SectionLine(list, FindSection(list, u"[SHeat]"), 2), u"[WLeit]");
    EXPECT_EQ(ParseDecimal(SectionLine(list, FindSection(list, u"[SHeat]"), 2)).value, 0.0);
    // Nothing is read outside the list.
    EXPECT_EQ(SectionLine(list, FindSection(list, u"[SHeat]"), 5), u"");
    EXPECT_EQ(SectionLine(list, FindSection(list, u"[Zeit]"), 1), u"");
}

TEST(DataListAccess, ReadsTheBuiltInListPastShortSections) {
    const TextList& list = DataList();
    EXPECT_EQ(FindSection(list, u"[SHeat]"), 3083);
    EXPECT_EQ(FindSection(list, u"[#]"), 4017);
    const DecimalParse heat118 = ParseDecimal(SectionLine(list, FindSection(list, u"[SHeat]"), 118));
    EXPECT_EQ(SectionLine(list, FindSection(list, u"[SHeat]"), 118), u"[WLeit]");
    EXPECT_EQ(heat118.value, 0.0);
    EXPECT_NE(heat118.errorPosition, 0);
    EXPECT_EQ(SectionLine(list, FindSection(list, u"[Wert]"), 118), u"-");
}

TEST(DataListAccess, CaseFoldingCoversLatin1AndCyrillic) {
    const TextList list = {u"Древность", u"[ДРЕВНОСТЬ]", u"[ЁЖ]", u"[ÄÞ×]"};
    EXPECT_EQ(FindSection(list, u"ДРЕВНОСТЬ"), 0);
    EXPECT_EQ(FindSection(list, u"[древность]"), 1);
    EXPECT_EQ(FindSection(list, u"[ёж]"), 2);
    EXPECT_EQ(FindSection(list, u"[äþ×]"), 3);
    // The multiplication and division signs sit where a capital and its small letter would.
    EXPECT_EQ(FindSection(list, u"[äþ÷]"), -1);
}

struct DecodeCase {
    std::string_view bytes;
    std::vector<std::u16string> lines;
};

TEST(DecodeLines, SplitsAtLineFeedsAndReplacesIllFormedBytes) {
    const DecodeCase cases[] = {
        {"", {}},
        {"a\n\n \n", {u"a", u"", u" "}}, // empty and blank lines are data
        {"a\nb", {u"a", u"b"}},          // a last line without its line feed
        {"\xD0\x9D\xD0\xB5\n", {u"Не"}},
        {"\xF0\x9F\x98\x80\n", {u"\U0001F600"}}, // a surrogate pair
        {std::string_view("1\0z\n", 4), {std::u16string(u"1\0z", 3)}},
        {"\xFFz\n", {u"\xFFFDz"}},
        {"\xD0\n2\n", {u"\xFFFD", u"2"}}, // a cut sequence does not swallow the line feed
        {"\xC0\xAF\n", {u"\xFFFD"}},      // overlong
        {"\xED\xA0\x80\n", {u"\xFFFD"}},  // an encoded surrogate
    };
    for (const auto& c : cases) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        EXPECT_EQ(DecodeLines(bytes, c.bytes.size()), c.lines) << c.bytes;
    }
}

TEST(BuiltinLists, AreWellFormedWithoutByteOrderMarkOrCarriageReturn) {
    // The decoder splits at line feeds only and keeps every other character, so a list saved with
    // a byte-order mark or CR-LF line ends would silently fail every comparison with its lines.
    for (const TextList* list : {&CaptionList(), &NameList(), &DataList(), &IsotopeList()}) {
        ASSERT_FALSE(list->empty());
        for (std::size_t i = 0; i < list->size(); ++i)
            EXPECT_EQ((*list)[i].find_first_of(u"\r\xFEFF\xFFFD"), std::u16string::npos) << "line " << i;
    }
}

} // namespace
} // namespace ptable
