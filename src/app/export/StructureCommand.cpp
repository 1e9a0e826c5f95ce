#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/export/PictureArguments.h"
#include "app/files/Console.h"
#include "app/files/OutputFile.h"

#include "atom/StructurePicture.h"
#include "atom/StructureSheet.h"
#include "data/ElementTable.h"
#include "platform/QtConversions.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace ptable::exporttool {

namespace {

// Stands in --output for each element's number when all are written.
const QString ElementMark = QStringLiteral("%d");
const QString AllElements = QStringLiteral("all");

struct LevelsName {
    BoxLevels levels;
    const char* name;
};
constexpr std::array<LevelsName, 2> LevelsNames = {{
    {BoxLevels::Outer, "outer"},
    {BoxLevels::All, "all"},
}};

CommandOption ElementArgument() {
    return {.name = QStringLiteral("N"),
            .value = QStringLiteral("N"),
            .help = QStringLiteral("The element number, {range}, or 'all' for every element."),
            .range = WholeNumberRange{1, ElementCount},
            .positional = true,
            .usageValue = QStringLiteral("N|all")};
}

CommandOption OutputOption() {
    return {.name = QStringLiteral("output"),
            .value = QStringLiteral("FILE"),
            .help = QStringLiteral("The file to write the picture to, its format by its extension: %1; with "
                                   "'all', %2 in its name stands for the element's number.")
                        .arg(PictureExtensions(), ElementMark),
            .writesPicture = true,
            .usageValue = PictureFileForms()};
}

CommandOption LevelsOption() {
    return {.name = QStringLiteral("levels"),
            .value = QStringLiteral("LEVELS"),
            .help = QStringLiteral("The levels whose orbital boxes the picture draws: 'outer', those of the "
                                   "valence electrons (every level of an atom of up to three), or 'all' "
                                   "{default}."),
            .defaultValue = QLatin1String(LevelsNames.front().name),
            .usage = InUsage::WithPicture,
            .usageValue = QStringLiteral("outer|all"),
            .manual = QStringLiteral("Only with --output.")};
}

std::optional<BoxLevels> ReadLevels(const QCommandLineParser& parser) {
    const QString text =
        parser.isSet(LevelsOption().name) ? parser.value(LevelsOption().name) : LevelsOption().defaultValue;
    for (const LevelsName& entry : LevelsNames)
        if (text == QLatin1String(entry.name))
            return entry.levels;
    PrintError(QStringLiteral("--levels takes 'outer' or 'all', not '%1'").arg(text));
    return std::nullopt;
}

void PrintSheet(int n) {
    const StructureSheet sheet = BuildStructureSheet(FactsOf(n));
    PrintLine(ToQString(sheet.heading));
    for (const SheetLine& line : sheet.lines)
        PrintLine(ToQString(TabbedText(line)));
}

bool WriteStructure(const QString& path, const PictureOptions& options, int n, BoxLevels levels) {
    const PictureSize size = StructurePictureSize(StructureOf(FactsOf(n)), levels);
    return WritePicture(path, options, size.width, size.height,
                        [n, levels](Canvas& canvas) { DrawStructure(canvas, FactsOf(n), levels); });
}

int RunStructure(const QCommandLineParser& parser) {
    // Everything is checked before anything is written.
    const WholeNumberRange elements = *ElementArgument().range;
    const std::optional<QString> argument = OnlyArgument(
        parser, QStringLiteral("structure takes exactly one element number, %1, or 'all' (see --help)")
                    .arg(RangeText(elements)));
    if (!argument)
        return ExitUsage;
    std::vector<int> numbers;
    if (*argument == AllElements) {
        for (int n = elements.lowest; n <= elements.highest; ++n)
            numbers.push_back(n);
    } else if (const std::optional<int> n = ParseWholeNumber(*argument);
               n && *n >= elements.lowest && *n <= elements.highest) {
        numbers.push_back(*n);
    } else {
        PrintError(QStringLiteral("the element is a whole number from %1 or 'all', not '%2'")
                       .arg(RangeText(elements), *argument));
        return ExitUsage;
    }
    const QString output = OutputOption().name;
    const QString path = parser.value(output);
    if (parser.isSet(output) && path.isEmpty()) {
        PrintError(QStringLiteral("--output needs a file name"));
        return ExitUsage;
    }
    // The sheet goes to standard output; the picture there too would mix the two.
    if (path == StandardOutputName) {
        PrintError(QStringLiteral("--output cannot be standard output, which shows the structure's lines"));
        return ExitUsage;
    }
    if (numbers.size() > 1 && !path.isEmpty() && !path.contains(ElementMark)) {
        PrintError(QStringLiteral("'all' needs %1 in --output for each element's number").arg(ElementMark));
        return ExitUsage;
    }
    std::optional<PictureOptions> picture;
    if (!path.isEmpty()) {
        picture = ReadPictureOptions(parser, path);
        if (!picture)
            return ExitUsage;
    } else if (const std::vector<CommandOption> pictureOptions = PictureCommandOptions();
               std::any_of(pictureOptions.begin(), pictureOptions.end(),
                           [&parser](const CommandOption& option) { return parser.isSet(option.name); }) ||
               parser.isSet(LevelsOption().name)) {
        PrintError(QStringLiteral("--levels, --page and --scale apply to the picture of --output"));
        return ExitUsage;
    }
    const std::optional<BoxLevels> levels = ReadLevels(parser);
    if (!levels)
        return ExitUsage;

    // The pictures first: an element whose picture cannot be written prints no lines, and does not
    // keep the others from being written.
    int status = ExitOk;
    for (const int n : numbers) {
        if (picture &&
            !WriteStructure(QString(path).replace(ElementMark, QString::number(n)), *picture, n, *levels)) {
            status = ExitFailure;
            continue;
        }
        PrintSheet(n);
    }
    const int printed = FinishOutput();
    return status == ExitOk ? printed : status;
}

} // namespace

Command StructureCommand() {
    return {.name = QStringLiteral("structure"),
            .description = QStringLiteral(
                "Prints the structure of an element's atom: the detail sheet's heading, then the nuclear "
                "charge, the electrons per level, the electron formula in full and short, the valence "
                "electrons and the oxidation states, one line each as \"label TAB value\", in UTF-8; "
                "optionally draws the scheme of the levels, the formulas and the orbital boxes to a PNG, "
                "SVG or PDF file. With 'all', every element in turn."),
            .options = WithPictureOptions(
                {ElementArgument(), OutputOption(), LevelsOption(), LanguageOption()}, InUsage::WithPicture),
            .run = &RunStructure,
            .drawing = Drawing::WithPictureOption};
}

} // namespace ptable::exporttool
