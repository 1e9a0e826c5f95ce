#pragma once

#include <QCommandLineParser>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

class QImage;
class QIODevice;

namespace ptable::exporttool {

inline constexpr int ExitOk = 0;
inline constexpr int ExitUsage = 2;   // bad command line
inline constexpr int ExitFailure = 1; // the work itself failed (e.g. the file could not be written)

inline constexpr const char* ToolName = "periodic-table-export";

// The output name that stands for standard output.
inline constexpr QLatin1String StandardOutputName("-");

// The streams the tool prints to: standard output and error, unless an in-process caller (the fuzz
// target) gives its own.
void UseStreams(std::FILE* output, std::FILE* error);

// The text with every control character (C0, DEL, C1, the line and paragraph separators) written as
// an escape (\n, \t, \x1B, \u2028), so that anything the user typed stays on one line.
QString EscapeControlCharacters(const QString& text);

// Prints "periodic-table-export: <message>" on one line of standard error, control characters escaped.
void PrintError(const QString& message);

// Prints the line in UTF-8 on standard output, followed by a line feed.
void PrintLine(const QString& line);

// Flushes standard output; when anything printed could not be written, says so and gives ExitFailure.
int FinishOutput();

// A whole decimal integer of ASCII digits with an optional sign and nothing else (no blanks, no
// fraction, no line feed), within int.
std::optional<int> ParseWholeNumber(const QString& text);

// The value of the option `name`, when given, read by ParseWholeNumber into `value`, which is left
// alone otherwise; prints one line and gives false when the value is not a whole number.
bool ReadWholeNumberOption(const QCommandLineParser& parser, const QString& name, std::optional<int>& value);

// Adds the help options, parses the arguments (the command's name first) and refuses an unknown or
// repeated option. Returns false when the caller should exit with `exitStatus`: after the help, or
// after one line of error.
bool ParseOrReport(QCommandLineParser& parser, const QStringList& arguments, int& exitStatus);

// The command's one positional argument; prints `error` and gives nothing when there is not exactly one.
std::optional<QString> OnlyArgument(const QCommandLineParser& parser, const QString& error);

// What a file holds: a picture is drawn only with a usable font, a text needs none.
enum class FileContent : std::uint8_t {
    Picture,
    Text,
};

// Writes a file through `write`, which returns false when it cannot encode its content. A regular or
// new file is written into a temporary file beside `path` and renamed into place, so a failed run
// leaves neither a partial file nor a clobbered one. An existing file that is not a regular one (a
// device, a FIFO) is written through, never replaced; "-" writes to standard output. Nothing is
// written unless the content was encoded in full. Reports its own errors.
bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         FileContent content = FileContent::Picture);

// Writes the picture as PNG through WriteFileAtomically.
bool SavePngAtomically(const QImage& picture, const QString& path);

} // namespace ptable::exporttool
