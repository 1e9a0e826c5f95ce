#include "app/export/CommandLine.h"
#include "app/export/Commands.h"

#include "data/ElementTable.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "platform/ImageCanvas.h"
#include "platform/QtConversions.h"

#include <QString>

#include <optional>

namespace ptable::exporttool {

int RunElementCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints an element's detail sheet as the window shows it: the heading, then every line, in UTF-8 "
        "with its TABs; optionally writes the isotope chart to a PNG file."));
    parser.addPositionalArgument(QStringLiteral("N"),
                                 QStringLiteral("The element number, 1 to %1.").arg(ElementCount));
    parser.addOption({QStringLiteral("chart"), QStringLiteral("The PNG file to write the isotope chart to."),
                      QStringLiteral("FILE")});
    int status = ExitOk;
    if (!ParseOrReport(parser, arguments, status))
        return status;

    // Everything is checked before anything is written.
    const std::optional<QString> number = OnlyArgument(
        parser,
        QStringLiteral("element takes exactly one element number, 1 to %1 (see --help)").arg(ElementCount));
    if (!number)
        return ExitUsage;
    const std::optional<int> n = ParseWholeNumber(*number);
    if (!n || *n < 1 || *n > ElementCount) {
        PrintError(QStringLiteral("the element number is a whole number from 1 to %1, not '%2'")
                       .arg(ElementCount)
                       .arg(*number));
        return ExitUsage;
    }
    const QString chartPath = parser.value(QStringLiteral("chart"));
    if (parser.isSet(QStringLiteral("chart")) && chartPath.isEmpty()) {
        PrintError(QStringLiteral("--chart needs a file name"));
        return ExitUsage;
    }
    // The sheet goes to standard output; the picture there too would mix the two.
    if (chartPath == StandardOutputName) {
        PrintError(QStringLiteral("--chart cannot be standard output, which shows the sheet"));
        return ExitUsage;
    }

    // What a click on the element's cell shows.
    ImageCanvas chart(ChartWidth, ChartHeight);
    const DetailSheet sheet = DescribeElement(*n, chart, LocaleDecimalSeparator());
    // The picture first: when it cannot be written, nothing is printed either.
    if (!chartPath.isEmpty() && !SavePngAtomically(chart.Image(), chartPath))
        return ExitFailure;

    PrintLine(ToQString(sheet.heading));
    for (const std::u16string& line : sheet.lines)
        PrintLine(ToQString(line));
    return FinishOutput();
}

} // namespace ptable::exporttool
