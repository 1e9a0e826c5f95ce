// The isotope reader on a decoded list: CollectIsotopes against a direct walk over the pairs of lines,
// IsotopeWedges chained ray to ray on the ring round the disc, and AbundanceText read back.
#include "FuzzCheck.h"

#include "data/BuiltinLists.h"
#include "data/IsotopeList.h"
#include "data/TextHelpers.h"
#include "details/IsotopeChart.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ptable::fuzz {
namespace {

std::vector<IsotopeRecord> ExpectedRecords(std::u16string_view symbol, const TextList& list) {
    std::vector<IsotopeRecord> records;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::u16string_view line = list[i];
        const std::size_t dash = line.find(u'-');
        if (dash == std::u16string_view::npos || line.substr(0, dash) != symbol)
            continue;
        // The next line is this record's abundance, never a record of its own.
        const std::u16string_view abundance = ++i < list.size() ? std::u16string_view(list[i]) : u"";
        if (records.size() == MaxIsotopeRecords)
            continue;
        std::u16string_view mass = line.substr(dash + 1);
        const bool radioactive = mass.starts_with(u'*');
        if (radioactive)
            mass.remove_prefix(1);
        records.push_back({ParseInteger(mass).value, ParseDecimal(abundance).value, radioactive});
    }
    return records;
}

void CheckWedges(const std::vector<IsotopeRecord>& records) {
    const std::vector<Wedge> wedges = IsotopeWedges(records);
    Require(wedges.size() == records.size(), "one wedge per record");
    // Ray points lie 100 pixels from the centre (43, 43), each coordinate rounded; an angle that is no
    // longer finite gives the centre itself.
    Point previousEnd = {41, -57}; // the first wedge starts at (42, -57)
    double turned = 0.0;
    for (std::size_t k = 0; k < wedges.size(); ++k) {
        const Wedge& wedge = wedges[k];
        Require(wedge.start.x == previousEnd.x + 1 && wedge.start.y == previousEnd.y,
                "a wedge starts one pixel right of where the previous one ended");
        turned += 3.6 * records[k].abundance;
        const long long dx = wedge.end.x - 43;
        const long long dy = wedge.end.y - 43;
        const long long distance2 = dx * dx + dy * dy;
        if (std::isfinite(turned))
            Require(distance2 >= 9859 && distance2 <= 10142, "a ray point lies on the ring");
        else
            Require(distance2 == 0, "a ray with no finite angle points at the centre");
        previousEnd = wedge.end;
    }
}

// Up to 15 significant digits, in exponent form exactly below 0.0001 and from 10^15 on.
void CheckAbundanceText(double percent) {
    const std::u16string text = AbundanceText(percent);
    if (!std::isfinite(percent)) {
        Require(text == (std::isnan(percent) ? u"NAN" : percent < 0 ? u"-INF" : u"INF"), "INF and NAN");
        return;
    }
    const DecimalParse back = ParseDecimal(text);
    Require(back.errorPosition == 0, "an abundance text reads back");
    // Rounding to 15 significant digits moves a value by at most half a unit of the 15th digit,
    // 5e-15 of its size, and reading the text back adds a rounding of its own of a few ulps.
    const double readBackSlack = 4 * std::numeric_limits<double>::epsilon() * std::fabs(percent);
    Require(std::fabs(back.value - percent) <= 5e-15 * std::fabs(percent) + readBackSlack,
            "an abundance text keeps 15 significant digits");
    const std::size_t e = text.find(u'E');
    const double magnitude = std::fabs(back.value);
    Require((e != std::u16string::npos) == (magnitude != 0.0 && (magnitude < 1e-4 || magnitude >= 1e15)),
            "exponent form exactly for small and large values");
    const std::u16string_view mantissa = std::u16string_view(text).substr(0, e);
    std::size_t significant = 0;
    bool leading = true;
    for (const char16_t c : mantissa)
        if (c >= u'1' && c <= u'9')
            ++significant, leading = false;
        else if (c == u'0' && !leading)
            ++significant;
    Require(significant <= 15, "at most 15 significant digits");
    if (mantissa.find(u'.') != std::u16string_view::npos)
        Require(!mantissa.ends_with(u'0') && !mantissa.ends_with(u'.'), "no trailing zeros");
}

} // namespace
} // namespace ptable::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ptable;
    using namespace ptable::fuzz;
    const TextList list = DecodeLines(data, size);

    // Every symbol the list names before a "-", up to a bound that keeps one run short.
    std::set<std::u16string_view> symbols;
    for (const std::u16string& line : list)
        if (const std::size_t dash = line.find(u'-');
            dash != 0 && dash != std::u16string::npos && symbols.size() < 8)
            symbols.insert(std::u16string_view(line).substr(0, dash));

    for (const std::u16string_view symbol : symbols) {
        const std::vector<IsotopeRecord> records = CollectIsotopes(symbol, list);
        const std::vector<IsotopeRecord> expected = ExpectedRecords(symbol, list);
        Require(records.size() == expected.size(), "CollectIsotopes finds every record, at most 15");
        for (std::size_t k = 0; k < records.size(); ++k) {
            Require(records[k].massNumber == expected[k].massNumber, "mass number");
            Require(Identical(records[k].abundance, expected[k].abundance), "abundance");
            Require(records[k].radioactive == expected[k].radioactive, "radioactive mark");
            CheckAbundanceText(records[k].abundance);
        }
        CheckWedges(records);
    }
    return 0;
}
