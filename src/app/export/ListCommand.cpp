#include "app/export/CommandLine.h"
#include "app/export/Commands.h"

#include "data/BuiltinLists.h"
#include "platform/QtConversions.h"

#include <QString>

#include <array>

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
        // Unit by unit: a line's leading U+FEFF or U+FFFE is text, not a byte-order mark.
        for (const std::u16string& line : entry.list())
            PrintLine(ToQString(line));
        return FinishOutput();
    }
    PrintError(QStringLiteral("unknown list '%1': use captions, names, data or isotopes").arg(*name));
    return ExitUsage;
}

} // namespace ptable::exporttool
