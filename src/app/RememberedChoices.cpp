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
constexpr char LanguageKey[] = "language";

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

std::optional<Language> LanguageCoded(const QString& code) {
    for (const Language language : Languages)
        if (code == QLatin1String(LanguageCode(language).data(),
                                  static_cast<qsizetype>(LanguageCode(language).size())))
            return language;
    return std::nullopt;
}

const char* NameOf(ColourPalette palette) {
    for (const PaletteName& entry : PaletteNames)
        if (entry.palette == palette)
            return entry.name;
    return PaletteNames.front().name;
}

} // namespace

// The value under `key`, as `named` reads it, into `choice`; a value it does not know leaves the
// default and is told as `unknown`.
template <typename Choice>
void RememberedChoices::ReadChoice(const QSettings& settings, const char* key,
                                   std::optional<Choice> (*named)(const QString&), Message unknown,
                                   Choice& choice) const {
    if (const std::optional<Choice> value = named(settings.value(QLatin1String(key)).toString()))
        choice = *value;
    else
        Warn(unknown, path_);
}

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
    const bool hasPalette = settings.contains(QLatin1String(PaletteKey));
    const bool hasLanguage = settings.contains(QLatin1String(LanguageKey));
    if (!hasPalette && !hasLanguage) {
        Warn(Message::SettingsWithoutChoice, path_);
        return;
    }
    if (hasPalette)
        ReadChoice(settings, PaletteKey, PaletteNamed, Message::SettingsUnknownPalette, palette_);
    if (hasLanguage)
        ReadChoice(settings, LanguageKey, LanguageCoded, Message::SettingsUnknownLanguage, language_);
}

void RememberedChoices::RememberPalette(ColourPalette palette) {
    palette_ = palette;
    Write(PaletteKey, NameOf(palette));
}

void RememberedChoices::RememberLanguage(Language language) {
    language_ = language;
    Write(LanguageKey, LanguageCode(language).data());
}

void RememberedChoices::Write(const char* key, const char* value) {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(QLatin1String(key), QLatin1String(value));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        Warn(Message::ChoiceNotKept, path_);
}

void RememberedChoices::Forget() {
    if (QFileInfo::exists(path_) && !QFile::remove(path_))
        Warn(Message::SettingsNotRemoved, path_);
}

} // namespace ptable
