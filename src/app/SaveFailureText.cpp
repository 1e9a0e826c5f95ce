#include "app/SaveFailureText.h"

#include "app/files/PictureFormats.h"
#include "platform/QtConversions.h"
#include "text/Catalogue.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace ptable {

namespace {

struct SystemReason {
    int error;
    Message reason;
};

// The system's errors a save meets, as a system in the user's language says them.
constexpr std::array<SystemReason, 17> SystemReasons = {{
    {EACCES, Message::PermissionDeniedReason},
    {EPERM, Message::NotPermittedReason},
    {ENOSPC, Message::DiskFullReason},
    {EDQUOT, Message::QuotaExceededReason},
    {EROFS, Message::ReadOnlyReason},
    {ENAMETOOLONG, Message::NameTooLongReason},
    {EFBIG, Message::FileTooLargeReason},
    {EPIPE, Message::PipeClosedReason},
    {EIO, Message::InputOutputReason},
    {ENOENT, Message::NoSuchFileReason},
    {ENOTDIR, Message::NotAFolderReason},
    {EISDIR, Message::IsAFolderReason},
    {ELOOP, Message::LinkLoopReason},
    {ETXTBSY, Message::FileBusyReason},
    {EBUSY, Message::DeviceBusyReason},
    {ENXIO, Message::NoSuchDeviceReason},
    {ENOMEM, Message::OutOfMemoryReason},
}};

QString Reason(Message reason) {
    return ToQString(Template(reason));
}

QString ReasonOfSystem(int error) {
    for (const SystemReason& known : SystemReasons)
        if (known.error == error)
            return Reason(known.reason);
    return ToQString(Text(Message::SystemErrorReason,
                          {Count(error), QString::fromLocal8Bit(std::strerror(error)).toStdU16String()}));
}

} // namespace

QString SaveFailureReason(const WriteFailure& failure) {
    switch (failure.fault) {
    case WriteFault::Folder:
        return Reason(Message::IsAFolderReason);
    case WriteFault::NoFolder:
        return Reason(Message::NoFolderReason);
    case WriteFault::DanglingLink:
        return ToQString(Text(Message::DanglingLinkReason, {ShownPath(failure.target)}));
    case WriteFault::LinkLoop:
        return ReasonOfSystem(ELOOP);
    case WriteFault::PlantedLink:
        return Reason(Message::PlantedLinkReason);
    case WriteFault::LinkChanged:
        return Reason(Message::LinkChangedReason);
    case WriteFault::NoFont:
        return Reason(Message::NoFontReason);
    case WriteFault::NotEncoded:
        return Reason(failure.content == FileContent::Picture ? Message::PictureNotEncodedReason
                                                              : Message::TextNotEncodedReason);
    case WriteFault::NoReader:
        return Reason(Message::NoReaderReason);
    case WriteFault::ReaderStalled:
        return Reason(Message::ReaderStalledReason);
    case WriteFault::OutOfMemory:
        return ReasonOfSystem(ENOMEM);
    case WriteFault::System:
        break;
    }
    return ReasonOfSystem(failure.error);
}

QString NoPictureExtensionReason() {
    return ToQString(Text(Message::NoPictureExtensionReason, {PictureExtensions().toStdU16String()}));
}

} // namespace ptable
