#include "app/RememberedChoices.h"

#include "app/AppIdentity.h"
#include "platform/QtConversions.h"
#include "text/Catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <optional>
#include <string>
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

} // namespace

// The value under `key`, one of `names`, into `choice`; another value leaves the default and is
// told as `unknown`.
template <typename Choice, std::size_t Count>
void RememberedChoices::ReadChoice(const QSettings& settings, const char* key,
                                   const NamedValues<Choice, Count>& names, Message unknown,
                                   Choice& choice) const {
    const std::string value = settings.value(QLatin1String(key)).toString().toStdString();
    if (const std::optional<Choice> named = ValueNamed(names, value))
        choice = *named;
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
        ReadChoice(settings, PaletteKey, PaletteNames, Message::SettingsUnknownPalette, palette_);
    if (hasLanguage)
        ReadChoice(settings, LanguageKey, LanguageCodes, Message::SettingsUnknownLanguage, language_);
}

void RememberedChoices::RememberPalette(ColourPalette palette) {
    palette_ = palette;
    Write(PaletteKey, NameOf(PaletteNames, palette));
}

void RememberedChoices::RememberLanguage(Language language) {
    language_ = language;
    Write(LanguageKey, LanguageCode(language));
}

void RememberedChoices::Write(const char* key, std::string_view value) {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(QLatin1String(key), NameText(value));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        Warn(Message::ChoiceNotKept, path_);
}

void RememberedChoices::Forget() {
    if (QFileInfo::exists(path_) && !QFile::remove(path_))
        Warn(Message::SettingsNotRemoved, path_);
}

} // namespace ptable
