#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/export/LayoutOption.h"
#include "app/export/PaletteOption.h"
#include "app/export/PictureArguments.h"
#include "app/export/TemperatureOption.h"
#include "app/files/Console.h"
#include "app/files/OutputFile.h"
#include "app/files/Writers.h"

#include "data/SpeechText.h"
#include "platform/QtConversions.h"
#include "properties/DisplayRules.h"
#include "properties/FilterItems.h"
#include "properties/PropertyTable.h"
#include "view/TableLayout.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace ptable::exporttool {

namespace {

// Stands in --output for each property's number when several are written.
const QString PropertyMark = QStringLiteral("%d");

struct TableOptions {
    std::vector<int> properties = {0}; // in the order given, each once
    std::set<int> hiddenItems;
    std::optional<int> historyYear;
    std::optional<int> temperature;
    ColourPalette palette = ColourPalette::Default;
    TableLayout layout = TableLayout::Long;
    QString output;
};

// "0 Свойство оксида, 1 ...": the numbers from 0 and the captions of the window's selector or check
// list, as a screen reader reads them (look-alike Latin letters as Cyrillic).
template <typename CaptionOf> QString NumberedCaptions(int count, CaptionOf captionOf) {
    QStringList items;
    for (int k = 0; k < count; ++k)
        items.append(QStringLiteral("%1 %2").arg(k).arg(ToQString(SpeechText(captionOf(k)))));
    return items.join(QStringLiteral(", "));
}

CommandOption PropertyOption() {
    return {.name = QStringLiteral("property"),
            .value = QStringLiteral("N"),
            .help = QStringLiteral(
                        "The properties to colour by, {range} separated by commas, or 'all' {default}; "
                        "several need %1 in --output.")
                        .arg(PropertyMark),
            .defaultValue = QString::number(TableOptions{}.properties.front()),
            .range = WholeNumberRange{0, PropertyCount - 1},
            .usageValue = QStringLiteral("N[,N...]|all"),
            .manual = QStringLiteral("The window's selector lists them in this order: %1.")
                          .arg(NumberedCaptions(PropertyCount,
                                                [](int p) { return Caption(static_cast<Property>(p)); }))};
}

CommandOption HideOption() {
    return {.name = QStringLiteral("hide"),
            .value = QStringLiteral("ITEMS"),
            .help = QStringLiteral("Check-list items to untick, comma-separated indexes {range}."),
            // The items before "История" hide elements.
            .range = WholeNumberRange{0, DisplayFilterCount - 1},
            .manual = QStringLiteral("The items are %1.").arg(NumberedCaptions(DisplayFilterCount, [](int k) {
                return FilterCaption(static_cast<FilterItem>(k));
            }))};
}

CommandOption HistoryOption() {
    return {.name = QStringLiteral("history"),
            .value = QStringLiteral("YEAR"),
            .help = QStringLiteral("Show only the elements discovered by this year (ticks \"%1\").")
                        .arg(ToQString(FilterCaption(FilterItem::History)))};
}

CommandOption OutputOption() {
    return {
        .name = QStringLiteral("output"),
        .value = QStringLiteral("FILE"),
        .help =
            QStringLiteral("The file to write, its format by its extension: %1; %2 in its name stands for "
                           "the property's number.")
                .arg(PictureExtensions(), PropertyMark),
        .writesPicture = true,
        .usage = InUsage::Required,
        .usageValue = PictureFileForms() + QLatin1Char('|') + StandardOutputName,
        .manual = QStringLiteral("Required; %1 writes a PNG to standard output.").arg(StandardOutputName)};
}

// "all", or property numbers separated by commas; a number given twice is written once.
bool ReadProperties(const QString& text, TableOptions& options) {
    const WholeNumberRange properties = *PropertyOption().range;
    options.properties.clear();
    if (text == QLatin1String("all")) {
        for (int p = properties.lowest; p <= properties.highest; ++p)
            options.properties.push_back(p);
        return true;
    }
    for (const QString& item : text.split(QLatin1Char(','))) {
        const std::optional<int> property = ParseWholeNumber(item);
        if (!property || *property < properties.lowest || *property > properties.highest) {
            PrintError(QStringLiteral(
                           "--property takes 'all' or whole numbers from %1 separated by commas, not '%2'")
                           .arg(RangeText(properties), item));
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
    if (!NoArgument(parser, QStringLiteral("table")))
        return false;
    const QString property = PropertyOption().name;
    if (parser.isSet(property) && !ReadProperties(parser.value(property), options))
        return false;
    const CommandOption hide = HideOption();
    if (parser.isSet(hide.name)) {
        for (const QString& item : parser.value(hide.name).split(QLatin1Char(','))) {
            const std::optional<int> index = ParseWholeNumber(item);
            if (!index || *index < hide.range->lowest || *index > hide.range->highest) {
                PrintError(QStringLiteral("--hide takes item numbers from %1 separated by commas, not '%2'")
                               .arg(RangeText(*hide.range), item));
                return false;
            }
            options.hiddenItems.insert(*index);
        }
    }
    // The year is taken as the spin edit takes typed text: any whole number, not limited to its
    // range. The temperature is refused outside the spin edit's range.
    if (!ReadNumberOption(parser, HistoryOption(), options.historyYear) ||
        !ReadNumberOption(parser, TemperatureOption(), options.temperature))
        return false;
    const std::optional<ColourPalette> palette = ReadPaletteOption(parser);
    if (!palette)
        return false;
    options.palette = *palette;
    const std::optional<TableLayout> layout = ReadLayoutOption(parser);
    if (!layout)
        return false;
    options.layout = *layout;
    options.output = parser.value(OutputOption().name);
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

int RunTable(const QCommandLineParser& parser) {
    TableOptions options;
    if (!ReadOptions(parser, options))
        return ExitUsage;

    const std::optional<PictureOptions> picture = ReadPictureOptions(parser, options.output);
    if (!picture)
        return ExitUsage;

    // All the files or none: each is prepared in full before any is put in place, and the first
    // that fails ends the run with its one line.
    FileBatch files;
    for (const int property : options.properties) {
        const DisplayState state =
            StateOfWindow(options.palette, static_cast<Property>(property), options.hiddenItems,
                          options.historyYear, *options.temperature);
        if (!WriteTable(OutputOf(options, property), *picture, state, options.layout))
            return ExitFailure;
    }
    return files.Commit() ? ExitOk : ExitFailure;
}

} // namespace

Command TableCommand() {
    return {.name = QStringLiteral("table"),
            .description =
                QStringLiteral("Writes the picture of the coloured table, as the window shows it, to a "
                               "PNG, SVG or PDF file."),
            .options =
                WithPictureOptions({PropertyOption(), HideOption(), HistoryOption(), TemperatureOption(),
                                    OutputOption(), PaletteOption(), LayoutOption(), LanguageOption()}),
            .run = &RunTable,
            .drawing = Drawing::Always};
}

} // namespace ptable::exporttool
