#include "details/IsotopeChart.h"

#include "data/ContrastPalette.h"
#include "data/DoubleText.h"
#include "data/Palette.h"
#include "data/TextHelpers.h"
#include "text/Catalogue.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace ptable {

namespace {

static_assert(MaxIsotopeRecords + 1 < Palette.size(), "every wedge has its own palette entry");

// Box of the disc: centre (43, 43), radius 38.
constexpr int DiscLeft = 5;
constexpr int DiscTop = 5;
constexpr int DiscRight = 81;
constexpr int DiscBottom = 81;
constexpr int DiscCentre = 43;
// Ray points lie this far from the centre, outside the disc: they only give a direction.
constexpr int RayLength = 100;
constexpr double DegreesPerPercent = 3.6;
constexpr double RadiansPerDegree = 0.017453292519943295769;

// The pure element's disc and the first wedge take their colours from the palette from here on.
constexpr std::size_t PureElementColour = 3;
constexpr std::size_t FirstWedgeColour = 2;

// The fill of wedge k of `count` wedges, or of the one disc when count is 1.
Colour WedgeColour(ColourPalette palette, std::size_t k, std::size_t count) {
    if (palette == ColourPalette::Default)
        return Palette[count == 1 ? PureElementColour : FirstWedgeColour + k];
    // The categorical colours in turn; the last wedge, which touches the first, never repeats its colour.
    std::size_t index = k % CategoryColours.size();
    if (k > 0 && k + 1 == count && index == 0)
        index = 1;
    return CategoryColours[index];
}

// Nearest integer, ties to the even one, independent of the floating-point rounding mode.
double RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// A ray coordinate: 100 times the sine or cosine, rounded. An abundance too large for the angle to
// mean anything gives NaN, taken as 0 rather than converted to an undefined integer.
int RayTerm(double unit) {
    const double rounded = RoundHalfEven(RayLength * unit);
    return std::isfinite(rounded) ? static_cast<int>(rounded) : 0;
}

// A record's line goes on in the value column, below the line that says the element's kind.
SheetLine RecordLine(const IsotopeRecord& record) {
    return {{},
            Text(record.radioactive ? Message::RadioactiveIsotopeLine : Message::IsotopeLine,
                 {IntToText(record.massNumber), AbundanceText(record.abundance)})};
}

// The records with a share of the natural element; those at 0 % are traces (Be-10, Al-26, I-129),
// listed but no part of the mixture.
std::size_t SharesOf(std::span<const IsotopeRecord> records) {
    std::size_t count = 0;
    for (const IsotopeRecord& record : records)
        if (record.abundance > 0.0)
            ++count;
    return count;
}

} // namespace

std::vector<Wedge> IsotopeWedges(std::span<const IsotopeRecord> records) {
    std::vector<Wedge> wedges;
    wedges.reserve(records.size());
    double previousAngle = 0.0;
    int previousSine = 1; // the first wedge starts one pixel left of straight up
    int previousCosine = RayLength;
    for (const IsotopeRecord& record : records) {
        const double share = DegreesPerPercent * record.abundance;
        double angle = previousAngle + share;
        // A record that alone fills the circle would start and end on one ray, which draws the
        // whole disc; one degree less keeps it a wedge.
        if (RoundHalfEven(share) == 360.0)
            angle -= 1.0;
        const int sine = RayTerm(std::sin(angle * RadiansPerDegree));
        const int cosine = RayTerm(std::cos(angle * RadiansPerDegree));
        wedges.push_back({{DiscCentre - previousSine, DiscCentre - previousCosine},
                          {DiscCentre - sine, DiscCentre - cosine}});
        previousSine = sine - 1;
        previousCosine = cosine;
        previousAngle = angle;
    }
    return wedges;
}

std::u16string AbundanceText(double percent) {
    constexpr char16_t decimalSeparator = u'.';
    if (std::isnan(percent))
        return u"NAN";
    if (std::isinf(percent))
        return percent < 0 ? u"-INF" : u"INF";
    if (percent == 0.0)
        return u"0";

    // 15 significant digits as d.dddddddddddddde±x, independent of the C locale.
    const std::string text = ScientificText(percent, 14);
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::u16string digits;
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            digits.push_back(static_cast<char16_t>(c));
    while (digits.size() > 1 && digits.back() == u'0')
        digits.pop_back();
    const int exponent = std::atoi(text.data() + e + 1);

    std::u16string result = negative ? u"-" : u"";
    if (exponent < -4 || exponent >= 15) {
        result += digits.front();
        if (digits.size() > 1)
            result += decimalSeparator + digits.substr(1);
        result += u'E';
        result += IntToText(exponent);
    } else if (exponent < 0) {
        result += u'0';
        result += decimalSeparator;
        result.append(static_cast<std::size_t>(-exponent - 1), u'0');
        result += digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            result += digits + std::u16string(integerDigits - digits.size(), u'0');
        } else {
            result += digits.substr(0, integerDigits) + decimalSeparator + digits.substr(integerDigits);
        }
    }
    return result;
}

void DrawIsotopeChart(std::span<const IsotopeRecord> records, Canvas& canvas, std::vector<SheetLine>& lines,
                      ColourPalette palette) {
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColour(Black);
    if (records.empty()) {
        lines.push_back({std::u16string(Template(Message::NoStableIsotopes)), std::nullopt});
        return;
    }
    if (SharesOf(records) == 1) {
        lines.push_back({std::u16string(Template(Message::PureElement)), std::nullopt});
        canvas.SetBrushColour(WedgeColour(palette, 0, 1));
        canvas.Ellipse(DiscLeft, DiscTop, DiscRight, DiscBottom);
        for (const IsotopeRecord& record : records)
            lines.push_back(RecordLine(record));
        return;
    }
    lines.push_back({std::u16string(Template(Message::MixedElement)), std::nullopt});
    const std::vector<Wedge> wedges = IsotopeWedges(records);
    for (std::size_t k = 0; k < records.size(); ++k) {
        canvas.SetBrushColour(WedgeColour(palette, k, records.size()));
        const Wedge& wedge = wedges[k];
        canvas.Pie(DiscLeft, DiscTop, DiscRight, DiscBottom, wedge.start.x, wedge.start.y, wedge.end.x,
                   wedge.end.y);
        lines.push_back(RecordLine(records[k]));
    }
}

} // namespace ptable
