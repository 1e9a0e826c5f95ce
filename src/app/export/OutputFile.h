#pragma once

#include <QLatin1String>
#include <QString>

#include <functional>

class QIODevice;

namespace ptable::exporttool {

// The output name that stands for standard output.
inline constexpr QLatin1String StandardOutputName("-");

// Writes a file through `write`, which returns false when it cannot encode its content. A regular or
// new file is written into a temporary file beside `path` and renamed into place, so a failed run
// leaves neither a partial file nor a clobbered one. An existing file that is not a regular one (a
// device, a FIFO) is written through, never replaced; "-" writes to standard output. Nothing is
// written unless the content was encoded in full. Reports its own errors.
bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace ptable::exporttool
