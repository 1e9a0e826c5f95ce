#pragma once

#include "app/export/Arguments.h"
#include "app/files/PictureFormats.h"

#include <QString>

#include <optional>
#include <vector>

class QCommandLineParser;

namespace ptable::exporttool {

// A file of any format as the usage writes it: "FILE.png|svg|pdf".
QString PictureFileForms();

// The scales of a PNG, device pixels per picture pixel, from pixel for pixel on.
inline constexpr WholeNumberRange PictureScales = {PictureOptions{}.scale, 4};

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

} // namespace ptable::exporttool
