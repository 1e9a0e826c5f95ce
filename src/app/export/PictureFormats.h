#pragma once

#include "app/export/Arguments.h"
#include "app/export/PageLayout.h"
#include "view/Canvas.h"

#include <QPageSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCommandLineParser;

namespace ptable::exporttool {

// The picture formats, chosen by the output file's extension.
enum class PictureFormat : std::uint8_t { Png, Svg, Pdf };

struct PictureFormatName {
    PictureFormat format;
    const char* extension; // lower case, without the dot
};
inline constexpr std::array<PictureFormatName, 3> PictureFormatNames = {{
    {PictureFormat::Png, "png"},
    {PictureFormat::Svg, "svg"},
    {PictureFormat::Pdf, "pdf"},
}};

// The extensions, ".png, .svg, .pdf", for help and errors.
QString PictureExtensions();

// A file of any format as the usage writes it: "FILE.png|svg|pdf".
QString PictureFileForms();

// The format of the file's extension (any case), or nothing for another extension or none. Standard
// output ("-") and an existing file that is not a regular one (a folder, a pipe, a device) take
// PNG when their name has none of the extensions.
std::optional<PictureFormat> FormatOfPath(const QString& path);

// The scales of a PNG, device pixels per picture pixel.
inline constexpr WholeNumberRange PictureScales = {1, 4};

// How a picture is written: its format, the paper of a PDF and the scale of a PNG.
struct PictureOptions {
    PictureFormat format = PictureFormat::Png;
    QPageSize::PageSizeId paper = PaperNames.front().size;
    int scale = PictureScales.lowest; // pixel for pixel
};

// --page and --scale, for every command that writes a picture.
std::vector<CommandOption> PictureCommandOptions();

// The command's own options followed by --page and --scale, shown in the usage as `usage` says.
std::vector<CommandOption> WithPictureOptions(std::vector<CommandOption> options,
                                              InUsage usage = InUsage::Optional);

// The options for writing `path` (the format from its extension) with the parser's --page and
// --scale; prints one line and gives nothing on bad input: an unknown extension, an unknown paper,
// a scale out of range, or an option that does not apply to the format.
std::optional<PictureOptions> ReadPictureOptions(const QCommandLineParser& parser, const QString& path);

// The picture that the option `option` (--chart, --picture) of a command that prints `shownText`
// ("sheet") names: none when the option is not given, and then --page and --scale are refused.
// Prints one line and gives false on bad input: no file name, standard output, or what
// ReadPictureOptions refuses.
bool ReadSidePicture(const QCommandLineParser& parser, const QString& option, const QString& shownText,
                     std::optional<PictureOptions>& picture);

// Writes the picture of `width` x `height` canvas pixels that `paint` draws to `path` as the
// options say, through WriteFileAtomically: a PNG of the size times the scale, an SVG of the size,
// or a PDF of one page with the picture placed inside the margins. Reports its own errors.
bool WritePicture(const QString& path, const PictureOptions& options, int width, int height,
                  const std::function<void(Canvas&)>& paint);

} // namespace ptable::exporttool
