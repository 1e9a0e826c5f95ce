#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/export/PaletteOption.h"
#include "app/export/PictureArguments.h"
#include "app/export/ReferenceOutput.h"
#include "app/files/Console.h"

#include "platform/QtConversions.h"
#include "reference/ReferenceLists.h"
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
    return {
        .name = QStringLiteral("solubility"),
        .description =
            QStringLiteral(
                "Prints the solubility of acids, bases and salts in water at about 20 °C, as the school "
                "table gives it: %1 soluble (more than 1 g in 100 g of water), %2 slightly soluble (0.01 to "
                "1 g), %3 insoluble (less than 0.01 g), %4 does not exist or is decomposed by water, %5 no "
                "reliable data. Text: a header line of the anions, then one line a cation with its letters "
                "in the anions' order; CSV and JSON: cation, anion, formula and letter of each compound. "
                "With --output, writes the table's picture.")
                .arg(ToQString(KindOf(Solubility::Soluble).letter),
                     ToQString(KindOf(Solubility::Slightly).letter),
                     ToQString(KindOf(Solubility::Insoluble).letter),
                     ToQString(KindOf(Solubility::NotInWater).letter),
                     ToQString(KindOf(Solubility::NoData).letter)),
        .options = WithPictureOptions(
            {ReferenceFormatOption(), ReferencePictureOption(), SolubilityPaletteOption(), LanguageOption()},
            InUsage::WithPicture),
        .run = &RunSolubility,
        .drawing = Drawing::WithPictureOption};
}

} // namespace ptable::exporttool
