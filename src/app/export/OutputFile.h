#pragma once

#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <functional>

class QIODevice;

namespace ptable::exporttool {

// The output name that stands for standard output.
inline constexpr QLatin1String StandardOutputName("-");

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

} // namespace ptable::exporttool
