#include "app/export/PaletteOption.h"

#include "app/export/NamedOption.h"

namespace ptable::exporttool {

CommandOption PaletteOption() {
    return NamedOption(
        PaletteNames,
        {.name = QStringLiteral("palette"),
         .value = QStringLiteral("PALETTE"),
         .help = QStringLiteral("The colours of the classes, %1 {default}: 'contrast' reads for colour-blind "
                                "readers and in greyscale, and marks every class with its digit."),
         .manual =
             QStringLiteral("In the contrast palette ordered classes lie on a ramp from dark blue to yellow "
                            "that grows lighter with the class, categories take Okabe and Ito's colours, "
                            "a class without data is light grey, texts are black or white, and the "
                            "legend shows each class's digit beside its swatch.")});
}

std::optional<ColourPalette> ReadPaletteOption(const QCommandLineParser& parser) {
    return ReadNamedOption(parser, PaletteOption().name, PaletteNames);
}

} // namespace ptable::exporttool
