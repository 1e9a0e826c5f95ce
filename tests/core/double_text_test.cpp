#include "data/DoubleText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace ptable {
namespace {

// The desktop's C++ library converts doubles exactly; the core's own conversions must give the
// same values and digits, since the web edition has nothing else to compare with.
double LibraryParse(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(end, text.data() + text.size()) << text;
    if (error == std::errc::result_out_of_range) // the library leaves the value alone
        return text.find("e-") != std::string_view::npos ? 0.0 : std::numeric_limits<double>::infinity();
    return value;
}

std::string LibraryScientific(double value, int fractionDigits) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, fractionDigits);
    return std::string(buffer, written.ptr);
}

TEST(DoubleFromDecimalText, MatchesTheLibraryAtTheEdgesOfTheRange) {
    for (const std::string_view text : {"0",
                                        "0.0e0",
                                        "1",
                                        "0.1",
                                        "1.5",
                                        "12.3456e2",
                                        "0.000001e-5",
                                        "2.2250738585072011e-308",
                                        "2.2250738585072014e-308",
                                        "4.9406564584124654e-324",
                                        "2.4703282292062327e-324",
                                        "2.4703282292062328e-324",
                                        "1e-400",
                                        "1.7976931348623157e308",
                                        "1.7976931348623158e308",
                                        "1.7976931348623159e308",
                                        "1e309",
                                        "9007199254740993",
                                        "123456789012345678901234567890e-10",
                                        "0.30000000000000004",
                                        "1e1000000000"}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(DoubleFromDecimalText(text)),
                  std::bit_cast<std::uint64_t>(LibraryParse(text)))
            << text;
    }
}

TEST(DoubleFromDecimalText, ReadsBackEveryDoubleFromItsSeventeenDigits) {
    std::mt19937_64 random(24);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::abs(std::bit_cast<double>(random()));
        if (!std::isfinite(value))
            continue;
        const std::string text = LibraryScientific(value, 16);
        EXPECT_EQ(DoubleFromDecimalText(text), value) << text;
    }
}

TEST(ScientificText, MatchesTheLibraryDigitForDigit) {
    for (const double value : {0.0, -0.0, 1.0, -2.5, 0.1, 91.754, 0.0117, 1e-10, 5e-324,
                               std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                               112589990684262.5, 0.125, 99.999999999999995, 9.99999999999999e22}) {
        for (const int digits : {0, 1, 14, 16})
            EXPECT_EQ(ScientificText(value, digits), LibraryScientific(value, digits)) << value;
    }
    std::mt19937_64 random(15);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) {
            EXPECT_EQ(ScientificText(value, 14), LibraryScientific(value, 14));
        }
    }
}

// The digits of a number's text from its first to its last nonzero one: "0.0120e5" gives "12".
std::string SignificantDigits(std::string_view text) {
    std::string digits;
    for (const char c : text.substr(0, text.find_first_of("eE")))
        if (c >= '0' && c <= '9' && (c != '0' || !digits.empty()))
            digits += c;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

TEST(ShortestText, WritesTheListsNumbersWithTheirOwnDigits) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"13.598", "13.598"}, {"5.390", "5.39"},        {"466000", "466000"},
        {"-259", "-259"},     {"0.000138", "0.000138"}, {"99.999862", "99.999862"},
        {"2e-10", "2e-10"},   {"1e-17", "1e-17"},       {"0", "0"},
        {"1e16", "1e+16"},    {"0.1", "0.1"},           {"174.9668", "174.9668"},
    };
    for (const auto& [listed, written] : cases)
        EXPECT_EQ(ShortestText(DoubleFromDecimalText(listed)), written) << listed;
}

TEST(ShortestText, ReadsBackAsTheValueWithTheLibrarysShortestDigits) {
    std::mt19937_64 random(22);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        const std::string text = ShortestText(value);
        char shortest[64];
        const auto written =
            std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
        EXPECT_EQ(LibraryParse(text), value) << text;
        EXPECT_EQ(SignificantDigits(text), SignificantDigits(std::string_view(shortest, written.ptr)))
            << text;
    }
}

} // namespace
} // namespace ptable
