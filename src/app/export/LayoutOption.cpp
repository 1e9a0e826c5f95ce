#include "app/export/LayoutOption.h"

#include "app/export/NamedOption.h"

namespace ptable::exporttool {

CommandOption LayoutOption() {
    return NamedOption(
        LayoutNames,
        {.name = QStringLiteral("layout"),
         .value = QStringLiteral("FORM"),
         .help = QStringLiteral("The table's form, %1 {default}: 'short' is the eight groups with their "
                                "main and secondary subgroups that Russian textbooks print."),
         .manual = QStringLiteral(
             "The short form sets periods 4 to 7 in two rows each, the main subgroup of each group on "
             "the left of its column and the secondary one on the right, La and Ac marked with the "
             "rows of the lanthanoids and actinoids below, and under the groups the formulas of the "
             "higher oxides and of the volatile hydrogen compounds; each cell shows the symbol, the "
             "number, the atomic mass and the Russian name.")});
}

std::optional<TableLayout> ReadLayoutOption(const QCommandLineParser& parser) {
    return ReadNamedOption(parser, LayoutOption().name, LayoutNames);
}

} // namespace ptable::exporttool
