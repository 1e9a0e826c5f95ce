#pragma once

// What the reference set's commands (solubility, series) share: --format for the text, the CSV or
// the JSON on standard output, --output for a picture, and the check that only one is asked for.

#include "app/export/Arguments.h"
#include "data/ColourPalette.h"
#include "data/DataRows.h"
#include "view/Canvas.h"

#include <QCommandLineParser>

#include <functional>
#include <string>
#include <vector>

namespace ptable::exporttool {

CommandOption ReferenceFormatOption();
// The picture's file; the options that go with a picture (--palette, --page, --scale) follow it.
CommandOption ReferencePictureOption();

// Runs the command once its argument is read: prints `lines`, or `rows` as CSV or JSON, as --format
// says, or writes the picture of `width` x `height` that `paint` draws to --output.
int RunReferenceOutput(const QCommandLineParser& parser, const QString& command,
                       const std::vector<std::u16string>& lines, const DataRows& rows, int width, int height,
                       const std::function<void(Canvas&, ColourPalette)>& paint);

} // namespace ptable::exporttool
