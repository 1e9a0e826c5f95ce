#pragma once

#include "app/files/PageLayout.h"
#include "view/Canvas.h"

#include <QPageSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace ptable {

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

// The format of the file's extension (any case), or nothing for another extension or none. Standard
// output ("-") and an existing file that is not a regular one (a folder, a pipe, a device) take
// PNG when their name has none of the extensions.
std::optional<PictureFormat> FormatOfPath(const QString& path);

// How a picture is written: its format, the paper of a PDF and the scale of a PNG.
struct PictureOptions {
    PictureFormat format = PictureFormat::Png;
    QPageSize::PageSizeId paper = PaperNames.front().size;
    int scale = 1; // device pixels per picture pixel; 1 is pixel for pixel
};

// Writes the picture of `width` x `height` canvas pixels that `paint` draws to `path` as the
// options say, through WriteFileAtomically: a PNG of the size times the scale, an SVG of the size,
// or a PDF of one page with the picture placed inside the margins. Reports its own errors.
bool WritePicture(const QString& path, const PictureOptions& options, int width, int height,
                  const std::function<void(Canvas&)>& paint);

} // namespace ptable
