#pragma once

#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace ptable {

// The output name that stands for standard output.
inline constexpr QLatin1String StandardOutputName("-");

// What a file holds: a picture is drawn only with a usable font, a text needs none.
enum class FileContent : std::uint8_t {
    Picture,
    Text,
};

// Why a file could not be written. The tool says it in English (FailureText), the window in Russian.
enum class WriteFault : std::uint8_t {
    Folder,        // the path names a folder
    NoFolder,      // the folder the file would be in does not exist
    DanglingLink,  // a symbolic link to `target`, which does not exist
    LinkLoop,      // a chain of symbolic links with no end
    PlantedLink,   // a link in a shared sticky folder owned by neither the user nor the folder's owner
    LinkChanged,   // the link changed while it was read
    NoFont,        // a picture would be drawn with boxes for every character
    NotEncoded,    // the content could not be encoded
    NoReader,      // a FIFO or device that nothing reads from
    ReaderStalled, // a FIFO's reader that stopped taking what is written
    OutOfMemory,
    System, // `error` says why
};

struct WriteFailure {
    WriteFault fault = WriteFault::System;
    QString path{};
    int error = 0;    // the system's error number, for System
    QString target{}; // where a dangling link points
    FileContent content = FileContent::Picture;
};

// The failure as the tool's error line says it, without the tool's name.
QString FailureText(const WriteFailure& failure);

// Writes a file through `write`, which returns false when it cannot encode its content. A regular or
// new file is written into a temporary file beside `path` and renamed into place, so a failed run
// leaves neither a partial file nor a clobbered one. An existing file that is not a regular one (a
// device, a FIFO) is written through, never replaced, and only when something is there to read it;
// "-" writes to standard output. Nothing is written unless the content was encoded in full. Reports
// its own errors: printed, or kept by a KeptWriteFailure.
bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         FileContent content = FileContent::Picture);

// While one lives, a failure of WriteFileAtomically on its thread is kept here instead of printed:
// the window tells the user in its own words.
class KeptWriteFailure {
public:
    KeptWriteFailure();
    ~KeptWriteFailure();
    KeptWriteFailure(const KeptWriteFailure&) = delete;
    KeptWriteFailure& operator=(const KeptWriteFailure&) = delete;

    const std::optional<WriteFailure>& Failure() const { return failure_; }
    void Keep(const WriteFailure& failure) { failure_ = failure; }

private:
    KeptWriteFailure* outer_;
    std::optional<WriteFailure> failure_;
};

// Several files written as one: while a batch lives, WriteFileAtomically on its thread only prepares each
// file (its temporary file written in full); Commit puts them all in place, or none of them when one fails. A
// batch dropped without Commit leaves nothing behind.
class FileBatch {
public:
    FileBatch();
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // Reports its own error, as WriteFileAtomically does.
    bool Commit();

    struct Prepared;

private:
    friend bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                                    FileContent content);

    FileBatch* outer_;
    std::unique_ptr<Prepared> prepared_;
};

} // namespace ptable
