#pragma once

#include <QCommandLineParser>
#include <QString>

#include <functional>
#include <optional>

class QImage;
class QIODevice;

namespace ptable::exporttool {

inline constexpr int ExitOk = 0;
inline constexpr int ExitUsage = 2;   // bad command line
inline constexpr int ExitFailure = 1; // the work itself failed (e.g. the file could not be written)

// Prints "periodic-table-export: <message>" on standard error.
void PrintError(const QString& message);

// Prints the line in UTF-8 on standard output, followed by a line feed.
void PrintLine(const QString& line);

// A whole decimal integer with an optional sign and nothing else (no blanks, no fraction), within int.
std::optional<int> ParseWholeNumber(const QString& text);

// Parses the arguments; on failure prints the parser's error and the hint to use --help.
// Returns false when the caller should exit with `exitStatus`.
bool ParseOrReport(QCommandLineParser& parser, const QStringList& arguments, int& exitStatus);

// The command's one positional argument; prints `error` and gives nothing when there is not exactly one.
std::optional<QString> OnlyArgument(const QCommandLineParser& parser, const QString& error);

// Writes a file through `write` into a temporary file beside `path` and renames it into place, so
// a failed run leaves neither a partial file nor a clobbered one. `write` returns false when it
// cannot encode its content. Reports its own errors.
bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

// Writes the picture as PNG through WriteFileAtomically.
bool SavePngAtomically(const QImage& picture, const QString& path);

} // namespace ptable::exporttool
