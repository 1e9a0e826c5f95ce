#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/export/PaletteOption.h"
#include "app/export/PictureArguments.h"
#include "app/files/Console.h"

#include "data/ElementTable.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "platform/QtConversions.h"

#include <QString>

#include <optional>
#include <vector>

namespace ptable::exporttool {

namespace {

// A chart that nobody sees: the sheet's lines do not depend on the picture, and printing them
// needs no fonts.
class NoPicture : public Canvas {
public:
    int Width() const override { return ChartWidth; }
    int Height() const override { return ChartHeight; }
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Pie(int, int, int, int, int, int, int, int) override {}
    int TextWidth(std::u16string_view) const override { return 0; }

protected:
    void DrawLine(Point, Point) override {}
    int DrawText(int, int, std::u16string_view) override { return 0; }
};

CommandOption NumberArgument() {
    return {.name = QStringLiteral("N"),
            .value = QStringLiteral("N"),
            .help = QStringLiteral("The element number, {range}."),
            .range = WholeNumberRange{1, ElementCount},
            .positional = true};
}

CommandOption ChartOption() {
    return {.name = QStringLiteral("chart"),
            .value = QStringLiteral("FILE"),
            .help = QStringLiteral("The file to write the isotope chart to, its format by its extension: %1.")
                        .arg(PictureExtensions()),
            .writesPicture = true,
            .usageValue = PictureFileForms()};
}

// --palette, which only the chart's picture takes.
CommandOption ChartPaletteOption() {
    CommandOption palette = PaletteOption();
    palette.usage = InUsage::WithPicture;
    palette.manual = QStringLiteral("Only with --chart.");
    return palette;
}

int RunElement(const QCommandLineParser& parser) {
    // Everything is checked before anything is written.
    const WholeNumberRange elements = *NumberArgument().range;
    const std::optional<QString> number = OnlyArgument(
        parser,
        QStringLiteral("element takes exactly one element number, %1 (see --help)").arg(RangeText(elements)));
    if (!number)
        return ExitUsage;
    const std::optional<int> n = ParseWholeNumber(*number);
    if (!n || *n < elements.lowest || *n > elements.highest) {
        PrintError(QStringLiteral("the element number is a whole number from %1, not '%2'")
                       .arg(RangeText(elements), *number));
        return ExitUsage;
    }
    const QString chart = ChartOption().name;
    const QString chartPath = parser.value(chart);
    std::optional<PictureOptions> picture;
    if (!ReadSidePicture(parser, chart, QStringLiteral("sheet"), picture))
        return ExitUsage;
    if (!picture && parser.isSet(PaletteOption().name)) {
        PrintError(QStringLiteral("--palette applies to the picture of --chart"));
        return ExitUsage;
    }
    const std::optional<ColourPalette> palette = ReadPaletteOption(parser);
    if (!palette)
        return ExitUsage;

    // What a click on the element's cell shows; the chart is drawn only when it is written.
    NoPicture noChart;
    const DetailSheet sheet = DescribeElement(*n, noChart);
    // The picture first: when it cannot be written, nothing is printed either.
    const auto drawChart = [&](Canvas& canvas) { DescribeElement(*n, canvas, *palette); };
    if (picture && !WritePicture(chartPath, *picture, ChartWidth, ChartHeight, drawChart))
        return ExitFailure;

    PrintLine(ToQString(sheet.heading));
    for (const SheetLine& line : sheet.lines)
        PrintLine(ToQString(TabbedText(line)));
    return FinishOutput();
}

} // namespace

Command ElementCommand() {
    return {
        .name = QStringLiteral("element"),
        .description = QStringLiteral(
            "Prints an element's detail sheet as the window shows it: the heading, then every line, in UTF-8 "
            "with its TABs; optionally writes the isotope chart to a PNG, SVG or PDF file."),
        .options = WithPictureOptions(
            {NumberArgument(), ChartOption(), ChartPaletteOption(), LanguageOption()}, InUsage::WithPicture),
        .run = &RunElement,
        .drawing = Drawing::WithPictureOption};
}

} // namespace ptable::exporttool
