#include "app/RememberedChoices.h"

#include "app/AppIdentity.h"
#include "platform/QtConversions.h"
#include "text/Catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <optional>
#include <string_view>

namespace ptable {

namespace {

constexpr char PaletteKey[] = "palette";

// Told on standard error: the window opens all the same.
void Warn(Message warning, const QString& path) {
    const QByteArray line = ToQString(Text(warning, {path.toStdU16String()})).toUtf8();
    std::fprintf(stderr, "periodic-table: %s\n", line.constData());
}

std::optional<ColourPalette> PaletteNamed(const QString& name) {
    for (const PaletteName& palette : PaletteNames)
        if (name == QLatin1String(palette.name))
            return palette.palette;
    return std::nullopt;
}

const char* NameOf(ColourPalette palette) {
    for (const PaletteName& entry : PaletteNames)
        if (entry.palette == palette)
            return entry.name;
    return PaletteNames.front().name;
}

} // namespace

QString RememberedChoices::UserFile() {
    // "io.github.ptable.periodic_table": the organisation is the id's domain, the application its
    // last name.
    const std::string_view id = ApplicationId;
    const std::size_t dot = id.rfind('.');
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                             QString::fromLatin1(id.data(), static_cast<qsizetype>(dot)),
                             QString::fromLatin1(id.substr(dot + 1).data()));
    return settings.fileName();
}

RememberedChoices::RememberedChoices(QString path)
    : path_(std::move(path)) {
    const QFileInfo file(path_);
    if (!file.exists())
        return;
    // A folder or a pipe in the file's place: reading a pipe would wait for a writer for ever.
    if (!file.isFile()) {
        Warn(Message::SettingsNotAFile, path_);
        return;
    }
    const QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        Warn(settings.status() == QSettings::AccessError ? Message::SettingsUnreadable
                                                         : Message::SettingsDamaged,
             path_);
        return;
    }
    // The program writes no file without a choice in it: one without is not its own, or was cut short.
    if (!settings.contains(QLatin1String(PaletteKey))) {
        Warn(Message::SettingsWithoutChoice, path_);
        return;
    }
    const QString name = settings.value(QLatin1String(PaletteKey)).toString();
    if (const std::optional<ColourPalette> palette = PaletteNamed(name))
        palette_ = *palette;
    else
        Warn(Message::SettingsUnknownPalette, path_);
}

void RememberedChoices::RememberPalette(ColourPalette palette) {
    palette_ = palette;
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(QLatin1String(PaletteKey), QLatin1String(NameOf(palette)));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        Warn(Message::ChoiceNotKept, path_);
}

void RememberedChoices::Forget() {
    if (QFileInfo::exists(path_) && !QFile::remove(path_))
        Warn(Message::SettingsNotRemoved, path_);
}

} // namespace ptable
