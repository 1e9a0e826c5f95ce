#include "app/SaveFailureText.h"

#include "app/files/PictureFormats.h"
#include "platform/QtConversions.h"

#include <QDir>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace ptable {

namespace {

struct SystemReason {
    int error;
    std::u16string_view reason;
};

// The system's errors a save meets, as a Russian system says them.
const std::array<SystemReason, 17> SystemReasons = {{
    {EACCES, u"доступ запрещён"},
    {EPERM, u"операция не позволена"},
    {ENOSPC, u"на диске не осталось места"},
    {EDQUOT, u"превышена дисковая квота"},
    {EROFS, u"файловая система доступна только для чтения"},
    {ENAMETOOLONG, u"слишком длинное имя файла"},
    {EFBIG, u"файл слишком велик"},
    {EPIPE, u"читающая программа закрыла канал"},
    {EIO, u"ошибка ввода-вывода"},
    {ENOENT, u"нет такого файла или папки"},
    {ENOTDIR, u"часть пути — не папка"},
    {EISDIR, u"это папка"},
    {ELOOP, u"слишком много уровней символических ссылок"},
    {ETXTBSY, u"файл занят"},
    {EBUSY, u"устройство занято"},
    {ENXIO, u"нет такого устройства"},
    {ENOMEM, u"недостаточно памяти"},
}};

QString ReasonOfSystem(int error) {
    for (const SystemReason& known : SystemReasons)
        if (known.error == error)
            return ToQString(known.reason);
    return ToQString(u"системная ошибка %1 (%2)")
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

QString SaveFailureReason(const WriteFailure& failure) {
    switch (failure.fault) {
    case WriteFault::Folder:
        return ToQString(u"это папка");
    case WriteFault::NoFolder:
        return ToQString(u"его папки не существует");
    case WriteFault::DanglingLink:
        return ToQString(u"это символическая ссылка на «%1», которого не существует")
            .arg(QDir::toNativeSeparators(failure.target));
    case WriteFault::LinkLoop:
        return ReasonOfSystem(ELOOP);
    case WriteFault::PlantedLink:
        return ToQString(
            u"это символическая ссылка в общей папке, и её владелец — не вы и не владелец папки");
    case WriteFault::LinkChanged:
        return ToQString(u"ссылка изменилась, пока её читали");
    case WriteFault::NoFont:
        return ToQString(u"нет пригодного шрифта (каждая буква была бы квадратиком)");
    case WriteFault::NotEncoded:
        return failure.content == FileContent::Picture ? ToQString(u"не удалось закодировать рисунок")
                                                       : ToQString(u"не удалось закодировать текст");
    case WriteFault::NoReader:
        return ToQString(u"его никто не читает");
    case WriteFault::ReaderStalled:
        return ToQString(u"читающая программа перестала принимать данные");
    case WriteFault::OutOfMemory:
        return ReasonOfSystem(ENOMEM);
    case WriteFault::System:
        break;
    }
    return ReasonOfSystem(failure.error);
}

QString NoPictureExtensionReason() {
    return ToQString(u"имя не оканчивается ни на одно из %1").arg(PictureExtensions());
}

} // namespace ptable
