// The isotope chart as it lands on the picture: the wedges the chart computes, drawn by our canvas.

#include "data/ElementFacts.h"
#include "details/IsotopeChart.h"
#include "platform/ImageCanvas.h"

#include <QColor>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ptable {
namespace {

constexpr Colour WedgeOne = RgbColour(255, 0, 0);   // palette entry 2
constexpr Colour WedgeTwo = RgbColour(255, 0, 255); // palette entry 3

struct Chart {
    explicit Chart(int n) { DrawIsotopeChart(FactsOf(n).isotopes, canvas, lines); }

    Colour At(int x, int y) const {
        const QColor c = canvas.Image().pixelColor(x, y);
        return RgbColour(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                         static_cast<std::uint8_t>(c.blue()));
    }

    ImageCanvas canvas{ChartWidth, ChartHeight};
    std::vector<SheetLine> lines;
};

struct Pixel {
    int x, y;
    Colour colour;
};

void ExpectPixels(int n, std::initializer_list<Pixel> pixels) {
    const Chart chart(n);
    for (const Pixel& p : pixels)
        EXPECT_EQ(chart.At(p.x, p.y), p.colour) << "element " << n << " at " << p.x << ", " << p.y;
}

// The disc fills the box (5, 5)-(81, 81): its outline runs through x and y = 5 and 80.
TEST(IsotopeChartPixels, FluorineIsAWholeDiscInItsBox) {
    ExpectPixels(9, {{43, 43, WedgeTwo},
                     {43, 5, Black},
                     {43, 80, Black},
                     {5, 43, Black},
                     {80, 43, Black},
                     {43, 4, White},
                     {43, 81, White},
                     {4, 43, White},
                     {81, 43, White},
                     {6, 6, White}});
}

// Chlorine: three quarters of the disc from the top round the left, the rest on the right.
TEST(IsotopeChartPixels, ChlorineSharesTheDiscBetweenItsTwoIsotopes) {
    ExpectPixels(17, {{20, 43, WedgeOne}, {43, 70, WedgeOne}, {30, 20, WedgeOne}, {65, 25, WedgeTwo}});
}

// Hydrogen's first record comes to nearly the whole disc; the two traces after it are slivers at
// the top, so everything away from the top is the first colour.
TEST(IsotopeChartPixels, HydrogenIsAlmostAllTheFirstWedge) {
    ExpectPixels(1, {{20, 43, WedgeOne}, {66, 43, WedgeOne}, {43, 70, WedgeOne}, {35, 20, WedgeOne}});
}

// Nickel: Ni-58's two thirds from the top round the left to the lower right stay its own colour;
// Ni-60 follows on the right.
TEST(IsotopeChartPixels, NickelKeepsItsFirstIsotopesShare) {
    ExpectPixels(28, {{20, 43, WedgeOne}, {43, 70, WedgeOne}, {35, 20, WedgeOne}, {70, 43, WedgeTwo}});
}

TEST(IsotopeChartPixels, NoIsotopesLeavesThePictureWhite) {
    const Chart chart(43);
    for (int y = 0; y < ChartHeight; ++y)
        for (int x = 0; x < ChartWidth; ++x)
            ASSERT_EQ(chart.At(x, y), White) << x << ", " << y;
}

} // namespace
} // namespace ptable
