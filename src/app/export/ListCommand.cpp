#include "app/export/CommandLine.h"
#include "app/export/Commands.h"

#include "data/BuiltinLists.h"

#include <QString>

#include <array>
#include <cstdio>

namespace ptable::exporttool {

namespace {

struct NamedList {
    const char* name;
    const TextList& (*list)();
};

constexpr std::array<NamedList, 4> Lists = {{
    {"captions", &CaptionList},
    {"names", &NameList},
    {"data", &DataList},
    {"isotopes", &IsotopeList},
}};

} // namespace

int RunListCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints one built-in list, one line per entry, in UTF-8."));
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("captions, names, data or isotopes"));
    int status = ExitOk;
    if (!ParseOrReport(parser, arguments, status))
        return status;

    const std::optional<QString> name = OnlyArgument(
        parser, QStringLiteral("list takes exactly one name: captions, names, data or isotopes"));
    if (!name)
        return ExitUsage;
    for (const NamedList& entry : Lists) {
        if (*name != QLatin1String(entry.name))
            continue;
        for (const std::u16string& line : entry.list())
            PrintLine(QString::fromStdU16String(line));
        return std::fflush(stdout) == 0 ? ExitOk : ExitFailure;
    }
    PrintError(QStringLiteral("unknown list '%1': use captions, names, data or isotopes").arg(*name));
    return ExitUsage;
}

} // namespace ptable::exporttool
