#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/export/LayoutOption.h"
#include "app/export/PaletteOption.h"
#include "app/export/PictureArguments.h"
#include "app/export/TemperatureOption.h"
#include "app/files/Console.h"
#include "app/files/Writers.h"

#include <optional>
#include <utility>
#include <vector>

namespace ptable::exporttool {

namespace {

CommandOption OutputOption() {
    return {.name = QStringLiteral("output"),
            .value = QStringLiteral("FILE"),
            .help = QStringLiteral("The PDF file to write."),
            .writesPicture = true,
            .usage = InUsage::Required,
            .usageValue = QStringLiteral("FILE.pdf"),
            .manual = QStringLiteral("Required.")};
}

CommandOption ExamOption() {
    return {.name = QStringLiteral("exam"),
            .help = QStringLiteral(
                "Write the exam's reference page instead: one page with the periodic table in its "
                "long form, the solubility table and the activity series of metals.")};
}

int RunHandout(const QCommandLineParser& parser) {
    // Everything is checked before anything is written.
    if (!NoArgument(parser, QStringLiteral("handout")))
        return ExitUsage;
    const QString output = parser.value(OutputOption().name);
    if (output.isEmpty()) {
        PrintError(QStringLiteral("handout needs --output FILE.pdf"));
        return ExitUsage;
    }
    if (FormatOfPath(output) != PictureFormat::Pdf) {
        PrintError(
            QStringLiteral("the handout is a PDF file: its name must end in .pdf, not '%1'").arg(output));
        return ExitUsage;
    }
    const std::optional<PictureOptions> picture = ReadPictureOptions(parser, output);
    if (!picture)
        return ExitUsage;
    std::optional<int> temperature;
    if (!ReadNumberOption(parser, TemperatureOption(), temperature))
        return ExitUsage;
    const std::optional<ColourPalette> palette = ReadPaletteOption(parser);
    if (!palette)
        return ExitUsage;
    const std::optional<TableLayout> layout = ReadLayoutOption(parser);
    if (!layout)
        return ExitUsage;
    const bool exam = parser.isSet(ExamOption().name);
    // The exam's page stands beside the solubility table only in the long form.
    if (exam && *layout != TableLayout::Long) {
        PrintError(
            QStringLiteral("the exam's page has the long form of the table: --exam takes no --layout short"));
        return ExitUsage;
    }

    const bool written = exam ? WriteExamHandout(output, picture->paper, *palette, *temperature)
                              : WriteHandout(output, picture->paper, *palette, *temperature, *layout);
    return written ? ExitOk : ExitFailure;
}

} // namespace

Command HandoutCommand() {
    std::vector<CommandOption> options =
        WithPictureOptions({ExamOption(), OutputOption(), TemperatureOption(), PaletteOption(),
                            LayoutOption(), LanguageOption()});
    // The handout is a PDF, so --scale is refused: the usage leaves it out.
    options.back().usage = InUsage::Omitted;
    return {
        .name = QStringLiteral("handout"),
        .description = QStringLiteral(
            "Writes a PDF handout: one page for each property, in the order of the property selector, with "
            "the coloured table and its legend as the window shows them, the property as the page's title "
            "and a footer with the program's name and the page number. With --exam, one page for a test "
            "instead: the periodic table, the solubility table and the activity series of metals."),
        .options = std::move(options),
        .run = &RunHandout,
        .drawing = Drawing::Always};
}

} // namespace ptable::exporttool
