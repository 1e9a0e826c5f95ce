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

void PreferLanguageOf(const QStringList& arguments) {
    SetInterfaceLanguage(DefaultLanguage);
    const QString option = QStringLiteral("--") + LanguageOption().name;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        QString value;
        if (arguments[k] == option && k + 1 < arguments.size())
            value = arguments[k + 1];
        else if (arguments[k].startsWith(option + QLatin1Char('=')))
            value = arguments[k].mid(option.size() + 1);
        else
            continue;
        if (const std::optional<Language> language = ValueNamedInAnyCase(LanguageCodes, value))
            SetInterfaceLanguage(*language);
    }
}

bool ApplyLanguageOption(const QCommandLineParser& parser) {
    const std::optional<Language> language = ReadNamedOption(parser, LanguageOption().name, LanguageCodes);
    if (language)
        SetInterfaceLanguage(*language);
    return language.has_value();
}

} // namespace ptable::exporttool
