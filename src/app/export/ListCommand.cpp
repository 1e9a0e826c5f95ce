#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/files/Console.h"

#include "data/BuiltinLists.h"
#include "platform/JoinedNames.h"
#include "platform/QtConversions.h"

#include <QString>

#include <array>
#include <cstddef>

namespace ptable::exporttool {

namespace {

struct NamedList {
    const char* name;
    const TextList& (*list)();
};

constexpr std::array<NamedList, 5> Lists = {{
    {"captions", &CaptionList},
    {"names", &NameList},
    {"data", &DataList},
    {"isotopes", &IsotopeList},
    {"oxidation", &OxidationList},
}};

// The lists' names as a sentence gives them, "captions, names, data, isotopes or oxidation", or with other
// separators.
QString ListNames(QLatin1String separator = QLatin1String(", "),
                  QLatin1String beforeLast = QLatin1String(" or ")) {
    return JoinedNames(
        Lists, [](const auto& list) { return QLatin1String(list.name); }, separator, beforeLast);
}

CommandOption NameArgument() {
    return {.name = QStringLiteral("name"),
            .value = QStringLiteral("name"),
            .help = ListNames(),
            .positional = true,
            .usageValue = ListNames(QLatin1String("|"), QLatin1String("|"))};
}

int RunList(const QCommandLineParser& parser) {
    const std::optional<QString> name =
        OnlyArgument(parser, QStringLiteral("list takes exactly one name: %1").arg(ListNames()));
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
    PrintError(QStringLiteral("unknown list '%1': use %2").arg(*name, ListNames()));
    return ExitUsage;
}

} // namespace

Command ListCommand() {
    return {.name = QStringLiteral("list"),
            .description = QStringLiteral("Prints one built-in list, one line per entry, in UTF-8."),
            .options = {NameArgument(), LanguageOption()},
            .run = &RunList};
}

} // namespace ptable::exporttool
