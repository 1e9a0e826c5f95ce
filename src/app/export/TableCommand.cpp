#include "app/export/CommandLine.h"
#include "app/export/Commands.h"
#include "app/export/PaletteOption.h"
#include "app/export/PictureFormats.h"
#include "app/export/WindowState.h"
#include "app/export/Writers.h"

#include "properties/FilterItems.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace ptable::exporttool {

namespace {

constexpr int LastProperty = PropertyCount - 1;
constexpr int LastFilterItem = DisplayFilterCount - 1; // the items before "История" hide elements

// Stands in --output for each property's number when several are written.
const QString PropertyMark = QStringLiteral("%d");

struct TableOptions {
    std::vector<int> properties = {0}; // in the order given, each once
    std::set<int> hiddenItems;
    std::optional<int> historyYear;
    std::optional<int> temperature;
    ColourPalette palette = ColourPalette::Default;
    QString output;
};

// "all", or property numbers separated by commas; a number given twice is written once.
bool ReadProperties(const QString& text, TableOptions& options) {
    options.properties.clear();
    if (text == QLatin1String("all")) {
        for (int p = 0; p <= LastProperty; ++p)
            options.properties.push_back(p);
        return true;
    }
    for (const QString& item : text.split(QLatin1Char(','))) {
        const std::optional<int> property = ParseWholeNumber(item);
        if (!property || *property < 0 || *property > LastProperty) {
            PrintError(
                QStringLiteral(
                    "--property takes 'all' or whole numbers from 0 to %1 separated by commas, not '%2'")
                    .arg(LastProperty)
                    .arg(item));
            return false;
        }
        if (std::find(options.properties.begin(), options.properties.end(), *property) ==
            options.properties.end())
            options.properties.push_back(*property);
    }
    return true;
}

// Reads and checks every option before anything is drawn, so bad input writes nothing.
bool ReadOptions(const QCommandLineParser& parser, TableOptions& options) {
    if (!parser.positionalArguments().isEmpty()) {
        PrintError(QStringLiteral("table takes no argument '%1' (see --help)")
                       .arg(parser.positionalArguments().front()));
        return false;
    }
    if (parser.isSet(QStringLiteral("property")) &&
        !ReadProperties(parser.value(QStringLiteral("property")), options))
        return false;
    if (parser.isSet(QStringLiteral("hide"))) {
        for (const QString& item : parser.value(QStringLiteral("hide")).split(QLatin1Char(','))) {
            const std::optional<int> index = ParseWholeNumber(item);
            if (!index || *index < 0 || *index > LastFilterItem) {
                PrintError(
                    QStringLiteral("--hide takes item numbers from 0 to %1 separated by commas, not '%2'")
                        .arg(LastFilterItem)
                        .arg(item));
                return false;
            }
            options.hiddenItems.insert(*index);
        }
    }
    // The year and the temperature are taken as the spin edits take typed text: any whole number,
    // not limited to their ranges.
    if (!ReadWholeNumberOption(parser, QStringLiteral("history"), options.historyYear) ||
        !ReadWholeNumberOption(parser, QStringLiteral("temperature"), options.temperature))
        return false;
    const std::optional<ColourPalette> palette = ReadPaletteOption(parser);
    if (!palette)
        return false;
    options.palette = *palette;
    options.output = parser.value(QStringLiteral("output"));
    if (options.output.isEmpty()) {
        PrintError(QStringLiteral("table needs --output FILE.png"));
        return false;
    }
    if (options.properties.size() > 1 && !options.output.contains(PropertyMark)) {
        PrintError(
            QStringLiteral("several properties need %1 in --output for each one's number").arg(PropertyMark));
        return false;
    }
    return true;
}

// The output file of one property: every %d stands for its number.
QString OutputOf(const TableOptions& options, int property) {
    QString path = options.output;
    return path.replace(PropertyMark, QString::number(property));
}

} // namespace

bool WriteTable(const QString& path, const PictureOptions& options, const DisplayState& state) {
    return WritePicture(path, options, TableWidth, TableHeight,
                        [&state](Canvas& canvas) { PaintTable(canvas, state); });
}

int RunTableCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the picture of the coloured table, as the window shows it, to a PNG, SVG or PDF file."));
    parser.addOptions({
        {QStringLiteral("property"),
         QStringLiteral("The properties to colour by, 0 to %1 separated by commas, or 'all' (default 0); "
                        "several need %2 in --output.")
             .arg(LastProperty)
             .arg(PropertyMark),
         QStringLiteral("N")},
        {QStringLiteral("hide"),
         QStringLiteral("Check-list items to untick, comma-separated indexes 0 to %1.").arg(LastFilterItem),
         QStringLiteral("ITEMS")},
        {QStringLiteral("history"),
         QStringLiteral("Show only the elements discovered by this year (ticks \"История\")."),
         QStringLiteral("YEAR")},
        {QStringLiteral("temperature"),
         QStringLiteral("The temperature in °C for the physical state (default %1).")
             .arg(TemperatureRange.initial),
         QStringLiteral("T")},
        {QStringLiteral("output"),
         QStringLiteral("The file to write, its format by its extension: %1; %2 in its name stands for "
                        "the property's number.")
             .arg(PictureExtensions(), PropertyMark),
         QStringLiteral("FILE")},
    });
    parser.addOption(PaletteOption());
    parser.addOptions(PictureCommandOptions());
    int status = ExitOk;
    if (!ParseOrReport(parser, arguments, status))
        return status;
    TableOptions options;
    if (!ReadOptions(parser, options))
        return ExitUsage;

    const std::optional<PictureOptions> picture = ReadPictureOptions(parser, options.output);
    if (!picture)
        return ExitUsage;

    // One picture after another in this process; a file that cannot be written does not keep the
    // others from being written.
    status = ExitOk;
    for (const int property : options.properties) {
        const DisplayState state =
            StateOfWindow(options.palette, static_cast<Property>(property), options.hiddenItems,
                          options.historyYear, options.temperature.value_or(TemperatureRange.initial));
        if (!WriteTable(OutputOf(options, property), *picture, state))
            status = ExitFailure;
    }
    return status;
}

} // namespace ptable::exporttool
