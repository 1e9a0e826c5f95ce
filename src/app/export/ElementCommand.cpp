#include "CommandLine.h"
#include "Commands.h"

#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "data/ElementTable.h"
#include "platform/TabbedListBox.h"

#include <QLabel>
#include <QString>

#include <cstdio>
#include <optional>

namespace ptable::exporttool {

int RunElementCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints an element's detail sheet as the window shows it: the heading, then every line, in UTF-8 "
        "with its TABs; optionally writes the isotope chart to a PNG file."));
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("The element number, 1 to 118."));
    parser.addOption({QStringLiteral("chart"), QStringLiteral("The PNG file to write the isotope chart to."),
                      QStringLiteral("FILE")});
    int status = ExitOk;
    if (!ParseOrReport(parser, arguments, status))
        return status;

    // Everything is checked before anything is written.
    const std::optional<QString> number = OnlyArgument(
        parser, QStringLiteral("element takes exactly one element number, 1 to 118 (see --help)"));
    if (!number)
        return ExitUsage;
    const std::optional<int> n = ParseWholeNumber(*number);
    if (!n || *n < 1 || *n > ElementCount) {
        PrintError(
            QStringLiteral("the element number is a whole number from 1 to 118, not '%1'").arg(*number));
        return ExitUsage;
    }
    const QString chartPath = parser.value(QStringLiteral("chart"));
    if (parser.isSet(QStringLiteral("chart")) && chartPath.isEmpty()) {
        PrintError(QStringLiteral("--chart needs a file name"));
        return ExitUsage;
    }

    // Select the element in the window, as a click on its cell does, and read the detail area.
    MainWindow window;
    window.show();
    window.SelectElement(*n);
    // The picture first: when it cannot be written, nothing is printed either.
    if (!chartPath.isEmpty() && !SavePngAtomically(window.PB2()->Picture(), chartPath))
        return ExitFailure;

    PrintLine(window.P12()->text());
    for (const QString& line : window.LB2()->lines())
        PrintLine(line);
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailure;
}

} // namespace ptable::exporttool
