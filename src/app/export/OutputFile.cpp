#include "app/export/OutputFile.h"

#include "app/export/Console.h"
#include "platform/UsableFont.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ptable::exporttool {

namespace {

// Writes the whole content unbuffered. Qt takes a short write (a file-size limit, a full disk) for
// success, so the rest is written until it is all out or a write fails and says why.
bool WriteAll(QFileDevice& file, const QByteArray& content) {
    for (qint64 written = 0; written < content.size();) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// Writes the encoded content to an existing special file (a device, a FIFO) in place: renaming over
// it would replace the node with a regular file.
bool WriteThrough(const QString& path, const QByteArray& content) {
    QFile file(path);
    // ExistingOnly: should the node vanish meanwhile, no regular file is created in its place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered) ||
        !WriteAll(file, content)) {
        PrintError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// The links the kernel follows in one path before it gives up with ELOOP.
constexpr int MaxLinksFollowed = 40;

// The file that writing `path` replaces: the path itself when it is no symbolic link, otherwise the
// end of its chain of links, which is written through so that the link stays. Follows each link as
// the kernel would with fs.protected_symlinks on, since the tool resolves the links itself and the
// kernel's guard never sees them: a link in a sticky folder that anyone may write to, owned by neither
// the user nor the folder's owner, is refused, as planted by another user. A dangling link, which
// would create a file where it points, and a loop are refused too. Prints the error.
std::optional<QString> FileToReplace(const QString& path) {
    std::string current = QFile::encodeName(path).toStdString();
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0) {
            if (followed == 0)
                return path; // a new file
            PrintError(QStringLiteral("cannot write %1: it is a symbolic link to %2, which does not exist")
                           .arg(path, QFile::decodeName(current.c_str())));
            return std::nullopt;
        }
        if (!S_ISLNK(link.st_mode))
            return QFile::decodeName(current.c_str());
        if (followed == MaxLinksFollowed) {
            PrintError(QStringLiteral("cannot write %1: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(ELOOP))));
            return std::nullopt;
        }
        const std::string::size_type slash = current.rfind('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : current.substr(0, slash);
        struct stat holder {};
        if (::stat(folder.c_str(), &holder) != 0) {
            PrintError(QStringLiteral("cannot write %1: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
            return std::nullopt;
        }
        const bool shared = (holder.st_mode & S_ISVTX) != 0 && (holder.st_mode & S_IWOTH) != 0;
        if (shared && link.st_uid != ::geteuid() && link.st_uid != holder.st_uid) {
            PrintError(QStringLiteral("cannot write %1: it is a symbolic link in a shared folder, owned by "
                                      "neither you nor the folder's owner")
                           .arg(path));
            return std::nullopt;
        }
        std::string target(static_cast<std::size_t>(link.st_size) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            PrintError(QStringLiteral("cannot write %1: the link changed while it was read").arg(path));
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : folder + "/" + target;
    }
}

} // namespace

bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         FileContent content) {
    const bool toOutput = path == StandardOutputName;
    const std::optional<QString> replaced = toOutput ? path : FileToReplace(path);
    if (!replaced)
        return false;
    const QFileInfo target(*replaced);
    if (!toOutput) {
        if (target.isDir()) {
            PrintError(QStringLiteral("%1 is a folder").arg(path));
            return false;
        }
        if (!target.absoluteDir().exists()) {
            PrintError(QStringLiteral("the folder of %1 does not exist").arg(path));
            return false;
        }
    }
    // Every text of a picture drawn without a usable font is a row of boxes.
    if (content == FileContent::Picture && !HasUsableFont()) {
        PrintError(
            QStringLiteral("cannot draw %1: no usable font (every character would be a box)").arg(path));
        return false;
    }
    // Encoded in memory first: a failed encoding writes nothing, and a failed write is reported by
    // the file, not by the encoder (libpng would print its own line).
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) {
        PrintError(
            QStringLiteral("cannot encode the %1 for %2")
                .arg(content == FileContent::Picture ? QStringLiteral("picture") : QStringLiteral("text"),
                     path));
        return false;
    }
    const QByteArray& bytes = buffer.data();
    if (toOutput) {
        return WriteToOutput(bytes);
    }
    if (target.exists() && !target.isFile())
        return WriteThrough(*replaced, bytes);
    QSaveFile file(*replaced);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes) ||
        !file.commit()) {
        PrintError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace ptable::exporttool
