#include "app/files/OutputFile.h"

#include "app/files/Console.h"
#include "platform/UsableFont.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ptable {

namespace {

// How long the reader of a FIFO or device may take nothing before the write gives up: a reader that
// never reads must not hold up the tool, or the window's Save, for ever.
constexpr int StallMilliseconds = 10000;

// Per thread: the window's Save writes on a worker thread of its own.
thread_local KeptWriteFailure* keeper = nullptr;
thread_local FileBatch* batch = nullptr;

void Report(const WriteFailure& failure) {
    if (keeper != nullptr)
        keeper->Keep(failure);
    else
        PrintError(FailureText(failure));
}

// The error number of the call that just failed; Qt's devices say why only in English words.
int LastError() {
    return errno != 0 ? errno : EIO;
}

bool ReportSystemError(const QString& path, int error) {
    Report({.fault = WriteFault::System, .path = path, .error = error});
    return false;
}

// Writes the whole content unbuffered. Qt takes a short write (a file-size limit, a full disk) for
// success, so the rest is written until it is all out or a write fails and says why.
bool WriteAll(QFileDevice& file, const QByteArray& content) {
    for (qint64 written = 0; written < content.size();) {
        errno = 0;
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// Holds SIGPIPE back on this thread while it lives, so that a reader that goes away makes the
// write fail with EPIPE instead of ending the process; a SIGPIPE raised meanwhile is taken.
class HeldPipeSignal {
public:
    HeldPipeSignal() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~HeldPipeSignal() {
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE) == 1 && sigismember(&previous_, SIGPIPE) == 0) {
            const timespec now{};
            sigtimedwait(&pipe_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    HeldPipeSignal(const HeldPipeSignal&) = delete;
    HeldPipeSignal& operator=(const HeldPipeSignal&) = delete;

private:
    sigset_t pipe_{};
    sigset_t previous_{};
};

// Writes the encoded content to an existing special file (a device, a FIFO) in place: renaming over
// it would replace the node with a regular file.
bool WriteThrough(const QString& path, const QByteArray& content) {
    // Non-blocking: a FIFO that nobody reads fails at once (ENXIO) instead of waiting for a reader.
    // No O_CREAT: should the node vanish meanwhile, no regular file is created in its place.
    const int file =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENXIO) {
            Report({.fault = WriteFault::NoReader, .path = path});
            return false;
        }
        return ReportSystemError(path, errno);
    }
    const HeldPipeSignal held;
    std::optional<WriteFailure> failure;
    for (qsizetype written = 0; written < content.size() && !failure;) {
        const ssize_t n =
            ::write(file, content.constData() + written, static_cast<std::size_t>(content.size() - written));
        if (n > 0) {
            written += n;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd ready{.fd = file, .events = POLLOUT, .revents = 0};
            if (::poll(&ready, 1, StallMilliseconds) == 0)
                failure = WriteFailure{.fault = WriteFault::ReaderStalled, .path = path};
        } else if (n < 0 && errno != EINTR) {
            failure = WriteFailure{.fault = WriteFault::System, .path = path, .error = errno};
        }
    }
    ::close(file);
    if (failure)
        Report(*failure);
    return !failure;
}

// The links the kernel follows in one path before it gives up with ELOOP.
constexpr int MaxLinksFollowed = 40;

// The file that writing `path` replaces: the path itself when it is no symbolic link, otherwise the
// end of its chain of links, which is written through so that the link stays. Follows each link as
// the kernel would with fs.protected_symlinks on, since the tool resolves the links itself and the
// kernel's guard never sees them: a link in a sticky folder that anyone may write to, owned by neither
// the user nor the folder's owner, is refused, as planted by another user. A dangling link, which
// would create a file where it points, and a loop are refused too. Reports the error.
std::optional<QString> FileToReplace(const QString& path) {
    std::string current = QFile::encodeName(path).toStdString();
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0) {
            if (followed > 0) {
                Report({.fault = WriteFault::DanglingLink,
                        .path = path,
                        .target = QFile::decodeName(current.c_str())});
                return std::nullopt;
            }
            // A new file, or one in a folder that is missing; the folder's check says which.
            if (errno == ENOENT || errno == ENOTDIR)
                return path;
            ReportSystemError(path, errno); // a name too long, a folder that cannot be entered
            return std::nullopt;
        }
        if (!S_ISLNK(link.st_mode))
            return QFile::decodeName(current.c_str());
        if (followed == MaxLinksFollowed) {
            Report({.fault = WriteFault::LinkLoop, .path = path});
            return std::nullopt;
        }
        const std::string::size_type slash = current.rfind('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : current.substr(0, slash);
        struct stat holder {};
        if (::stat(folder.c_str(), &holder) != 0) {
            ReportSystemError(path, errno);
            return std::nullopt;
        }
        const bool shared = (holder.st_mode & S_ISVTX) != 0 && (holder.st_mode & S_IWOTH) != 0;
        if (shared && link.st_uid != ::geteuid() && link.st_uid != holder.st_uid) {
            Report({.fault = WriteFault::PlantedLink, .path = path});
            return std::nullopt;
        }
        std::string target(static_cast<std::size_t>(link.st_size) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            Report({.fault = WriteFault::LinkChanged, .path = path});
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : folder + "/" + target;
    }
}

// Checks the folder the file goes into: it must exist and be a folder the file can be made in.
bool FolderHolds(const QString& path, const QFileInfo& target) {
    struct stat folder {};
    if (::stat(QFile::encodeName(target.absolutePath()).constData(), &folder) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            Report({.fault = WriteFault::NoFolder, .path = path});
            return false;
        }
        return ReportSystemError(path, errno);
    }
    return true;
}

// A regular file written to its temporary file in full; committing renames it into place.
std::unique_ptr<QSaveFile> Prepare(const QString& path, const QString& replaced, const QByteArray& bytes) {
    auto file = std::make_unique<QSaveFile>(replaced);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(*file, bytes)) {
        ReportSystemError(path, LastError());
        return nullptr;
    }
    return file;
}

bool Commit(const QString& path, QSaveFile& file) {
    errno = 0;
    return file.commit() || ReportSystemError(path, LastError());
}

} // namespace

struct FileBatch::Prepared {
    struct Regular {
        QString path; // as given, for the error
        std::unique_ptr<QSaveFile> file;
    };
    struct Special {
        QString path;
        QByteArray bytes;
    };
    std::vector<Regular> regular;
    std::vector<Special> special;
};

QString FailureText(const WriteFailure& failure) {
    const QString& path = failure.path;
    const auto cannotWrite = [&path](const QString& why) {
        return QStringLiteral("cannot write %1: %2").arg(path, why);
    };
    switch (failure.fault) {
    case WriteFault::Folder:
        return QStringLiteral("%1 is a folder").arg(path);
    case WriteFault::NoFolder:
        return QStringLiteral("the folder of %1 does not exist").arg(path);
    case WriteFault::DanglingLink:
        return cannotWrite(
            QStringLiteral("it is a symbolic link to %1, which does not exist").arg(failure.target));
    case WriteFault::LinkLoop:
        return cannotWrite(QString::fromLocal8Bit(std::strerror(ELOOP)));
    case WriteFault::PlantedLink:
        return cannotWrite(QStringLiteral(
            "it is a symbolic link in a shared folder, owned by neither you nor the folder's owner"));
    case WriteFault::LinkChanged:
        return cannotWrite(QStringLiteral("the link changed while it was read"));
    case WriteFault::NoFont:
        return QStringLiteral("cannot draw %1: no usable font (every character would be a box)").arg(path);
    case WriteFault::NotEncoded:
        return QStringLiteral("cannot encode the %1 for %2")
            .arg(failure.content == FileContent::Picture ? QStringLiteral("picture") : QStringLiteral("text"),
                 path);
    case WriteFault::NoReader:
        return cannotWrite(QStringLiteral("no reader (nothing has it open for reading)"));
    case WriteFault::ReaderStalled:
        return cannotWrite(QStringLiteral("its reader took nothing for %1 s").arg(StallMilliseconds / 1000));
    case WriteFault::OutOfMemory:
        return cannotWrite(QStringLiteral("out of memory"));
    case WriteFault::System:
        break;
    }
    return cannotWrite(QString::fromLocal8Bit(std::strerror(failure.error)));
}

bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         FileContent content) {
    const bool toOutput = path == StandardOutputName;
    const std::optional<QString> replaced = toOutput ? path : FileToReplace(path);
    if (!replaced)
        return false;
    const QFileInfo target(*replaced);
    if (!toOutput) {
        if (target.isDir()) {
            Report({.fault = WriteFault::Folder, .path = path});
            return false;
        }
        if (!FolderHolds(path, target))
            return false;
    }
    // Every text of a picture drawn without a usable font is a row of boxes.
    if (content == FileContent::Picture && !HasUsableFont()) {
        Report({.fault = WriteFault::NoFont, .path = path});
        return false;
    }
    // Encoded in memory first: a failed encoding writes nothing, and a failed write is reported by
    // the file, not by the encoder (libpng would print its own line).
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) {
        Report({.fault = WriteFault::NotEncoded, .path = path, .content = content});
        return false;
    }
    const QByteArray& bytes = buffer.data();
    if (toOutput)
        return WriteToOutput(bytes);
    if (target.exists() && !target.isFile()) {
        if (batch == nullptr)
            return WriteThrough(*replaced, bytes);
        batch->prepared_->special.push_back({*replaced, bytes});
        return true;
    }
    std::unique_ptr<QSaveFile> file = Prepare(path, *replaced, bytes);
    if (!file)
        return false;
    if (batch == nullptr)
        return Commit(path, *file);
    batch->prepared_->regular.push_back({path, std::move(file)});
    return true;
}

KeptWriteFailure::KeptWriteFailure()
    : outer_(std::exchange(keeper, this)) {}

KeptWriteFailure::~KeptWriteFailure() {
    keeper = outer_;
}

FileBatch::FileBatch()
    : outer_(std::exchange(batch, this))
    , prepared_(std::make_unique<Prepared>()) {}

FileBatch::~FileBatch() {
    batch = outer_;
}

bool FileBatch::Commit() {
    batch = outer_;
    // The files that cannot be taken back first: should one fail, no regular file has been replaced.
    for (const Prepared::Special& special : prepared_->special)
        if (!WriteThrough(special.path, special.bytes))
            return false;
    for (Prepared::Regular& regular : prepared_->regular)
        if (!ptable::Commit(regular.path, *regular.file))
            return false;
    return true;
}

} // namespace ptable
