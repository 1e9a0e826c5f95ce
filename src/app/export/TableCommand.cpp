#include "CommandLine.h"
#include "Commands.h"

#include "app/MainWindow.h"
#include "app/TableView.h"
#include "platform/SpinEdit.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QSignalBlocker>

#include <optional>
#include <set>
#include <utility>

namespace ptable::exporttool {

namespace {

constexpr int LastFilterItem = 8; // items 0..8 of the check list are the display filters
constexpr int HistoryItem = 9;    // "История"

struct TableOptions {
    int property = 0;
    std::set<int> hiddenItems;
    std::optional<int> historyYear;
    std::optional<int> temperature;
    QString output;
};

// Reads and checks every option before anything is drawn, so bad input writes nothing.
bool ReadOptions(const QCommandLineParser& parser, TableOptions& options) {
    if (!parser.positionalArguments().isEmpty()) {
        PrintError(QStringLiteral("table takes no argument '%1' (see --help)")
                       .arg(parser.positionalArguments().front()));
        return false;
    }
    if (parser.isSet(QStringLiteral("property"))) {
        const QString text = parser.value(QStringLiteral("property"));
        const std::optional<int> property = ParseWholeNumber(text);
        if (!property || *property < 0 || *property > 19) {
            PrintError(QStringLiteral("--property takes a whole number from 0 to 19, not '%1'").arg(text));
            return false;
        }
        options.property = *property;
    }
    if (parser.isSet(QStringLiteral("hide"))) {
        for (const QString& item : parser.value(QStringLiteral("hide")).split(QLatin1Char(','))) {
            const std::optional<int> index = ParseWholeNumber(item);
            if (!index || *index < 0 || *index > LastFilterItem) {
                PrintError(
                    QStringLiteral("--hide takes item numbers from 0 to 8 separated by commas, not '%1'")
                        .arg(item));
                return false;
            }
            options.hiddenItems.insert(*index);
        }
    }
    // The year and the temperature are taken as the spin edits take typed text: any whole number,
    // not limited to their ranges.
    for (auto [name, value] : {std::pair{QStringLiteral("history"), &options.historyYear},
                               std::pair{QStringLiteral("temperature"), &options.temperature}}) {
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        *value = ParseWholeNumber(text);
        if (!*value) {
            PrintError(QStringLiteral("--%1 takes a whole number, not '%2'").arg(name, text));
            return false;
        }
    }
    options.output = parser.value(QStringLiteral("output"));
    if (options.output.isEmpty()) {
        PrintError(QStringLiteral("table needs --output FILE.png"));
        return false;
    }
    return true;
}

} // namespace

int RunTableCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the picture of the coloured table, as the window shows it, to a PNG file."));
    parser.addOptions({
        {QStringLiteral("property"), QStringLiteral("The property to colour by, 0 to 19 (default 0)."),
         QStringLiteral("N")},
        {QStringLiteral("hide"),
         QStringLiteral("Check-list items to untick, comma-separated indexes 0 to 8."),
         QStringLiteral("ITEMS")},
        {QStringLiteral("history"),
         QStringLiteral("Show only the elements discovered by this year (ticks \"История\")."),
         QStringLiteral("YEAR")},
        {QStringLiteral("temperature"),
         QStringLiteral("The temperature in °C for the physical state (default 20)."), QStringLiteral("T")},
        {QStringLiteral("output"), QStringLiteral("The PNG file to write."), QStringLiteral("FILE")},
    });
    int status = ExitOk;
    if (!ParseOrReport(parser, arguments, status))
        return status;
    TableOptions options;
    if (!ReadOptions(parser, options))
        return ExitUsage;

    // Drive the window as a user would: show it, choose the property, type the temperature, untick
    // items, tick "История" and type the year, then click the list.
    MainWindow window;
    window.show();
    window.PropertyButton(options.property)->click();
    if (options.temperature)
        window.Spin2()->setText(QString::number(*options.temperature));
    if (!options.hiddenItems.empty() || options.historyYear) {
        {
            // All ticks first, then one click of the list, rather than a repaint after every tick.
            const QSignalBlocker oneClick(window.CL1());
            for (int item : options.hiddenItems)
                window.CL1()->item(item)->setCheckState(Qt::Unchecked);
            if (options.historyYear)
                window.CL1()->item(HistoryItem)->setCheckState(Qt::Checked);
        }
        if (options.historyYear)
            window.Spin1()->setText(QString::number(*options.historyYear));
        window.CL1C();
    }
    return SavePngAtomically(window.PB1()->RenderTable(), options.output) ? ExitOk : ExitFailure;
}

} // namespace ptable::exporttool
