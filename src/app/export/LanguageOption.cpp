#include "app/export/LanguageOption.h"

#include "app/export/NamedOption.h"
#include "text/Language.h"

namespace ptable::exporttool {

CommandOption LanguageOption() {
    return NamedOption(LanguageCodes,
                       {.name = QStringLiteral("language"),
                        .value = QStringLiteral("LANGUAGE"),
                        .help = QStringLiteral("The language of every text the command writes, %1 {default}: "
                                               "'ru' for Russian, 'en' for English.")});
}

bool ApplyLanguageOption(const QCommandLineParser& parser) {
    const std::optional<Language> language = ReadNamedOption(parser, LanguageOption().name, LanguageCodes);
    if (language)
        SetInterfaceLanguage(*language);
    return language.has_value();
}

} // namespace ptable::exporttool
