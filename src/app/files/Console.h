#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace ptable {

inline constexpr int ExitOk = 0;
inline constexpr int ExitUsage = 2;   // bad command line
inline constexpr int ExitFailure = 1; // the work itself failed (e.g. the file could not be written)

inline constexpr const char* ToolName = "periodic-table-export";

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

// Writes the bytes to standard output and flushes it; when any of it could not be written, says so
// and gives false.
bool WriteToOutput(const QByteArray& bytes);

// Flushes standard output; when anything printed could not be written, says so and gives ExitFailure.
int FinishOutput();

} // namespace ptable
