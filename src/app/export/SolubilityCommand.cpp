#include "app/export/Commands.h"
#include "app/export/PaletteOption.h"
#include "app/export/PictureArguments.h"
#include "app/export/ReferenceOutput.h"
#include "app/files/Console.h"

#include "reference/ReferencePainter.h"
#include "reference/ReferenceText.h"

namespace ptable::exporttool {

namespace {

// The contrast palette's fills of Р, М and Н grow darker in that order; the letters tell every cell.
CommandOption SolubilityPaletteOption() {
    CommandOption option = PaletteOption();
    option.help =
        QStringLiteral("The cells' colours, %1 {default}: 'contrast' reads for colour-blind readers "
                       "and in greyscale.")
            .arg(option.usageValue);
    option.manual.clear();
    option.usage = InUsage::WithPicture;
    return option;
}

int RunSolubility(const QCommandLineParser& parser) {
    if (!NoArgument(parser, QStringLiteral("solubility")))
        return ExitUsage;
    const SolubilityTable& table = BuiltinSolubility();
    return RunReferenceOutput(
        parser, QStringLiteral("solubility"), SolubilityLines(table), SolubilityRows(table),
        SolubilityWidth(table), SolubilityHeight(table),
        [&table](Canvas& canvas, ColourPalette palette) { PaintSolubility(canvas, table, palette); });
}

} // namespace

Command SolubilityCommand() {
    return {.name = QStringLiteral("solubility"),
            .description = QStringLiteral(
                "Prints the solubility of acids, bases and salts in water at about 20 °C, as the school "
                "table gives it: Р soluble (more than 1 g in 100 g of water), М slightly soluble (0.01 to "
                "1 g), Н insoluble (less than 0.01 g), — does not exist or is decomposed by water, ? no "
                "reliable data. Text: a header line of the anions, then one line a cation with its letters "
                "in the anions' order; CSV and JSON: cation, anion, formula and letter of each compound. "
                "With --output, writes the table's picture."),
            .options = WithPictureOptions(
                {ReferenceFormatOption(), ReferencePictureOption(), SolubilityPaletteOption()},
                InUsage::WithPicture),
            .run = &RunSolubility,
            .drawing = Drawing::WithPictureOption};
}

} // namespace ptable::exporttool
