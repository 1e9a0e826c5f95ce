#include "app/export/LayoutOption.h"

#include "app/files/Console.h"
#include "platform/JoinedNames.h"

#include <QCommandLineParser>

namespace ptable::exporttool {

namespace {

const QString OptionName = QStringLiteral("layout");

QString LayoutList() {
    return JoinedNames(
        LayoutNames, [](const LayoutName& layout) { return QLatin1String(layout.name); },
        QStringLiteral("|"));
}

} // namespace

CommandOption LayoutOption() {
    return {.name = OptionName,
            .value = QStringLiteral("FORM"),
            .help = QStringLiteral("The table's form, %1 {default}: 'short' is the eight groups with their "
                                   "main and secondary subgroups that Russian textbooks print.")
                        .arg(LayoutList()),
            .defaultValue = QLatin1String(LayoutNames.front().name),
            .usageValue = LayoutList(),
            .manual = QStringLiteral(
                "The short form sets periods 4 to 7 in two rows each, the main subgroup of each group on "
                "the left of its column and the secondary one on the right, La and Ac marked with the "
                "rows of the lanthanoids and actinoids below, and under the groups the formulas of the "
                "higher oxides and of the volatile hydrogen compounds; each cell shows the symbol, the "
                "number, the atomic mass and the Russian name.")};
}

std::optional<TableLayout> ReadLayoutOption(const QCommandLineParser& parser) {
    if (!parser.isSet(OptionName))
        return LayoutNames.front().layout;
    const QString text = parser.value(OptionName);
    for (const LayoutName& layout : LayoutNames)
        if (text.compare(QLatin1String(layout.name), Qt::CaseInsensitive) == 0)
            return layout.layout;
    PrintError(QStringLiteral("--layout takes %1, not '%2'").arg(LayoutList(), text));
    return std::nullopt;
}

} // namespace ptable::exporttool
