#include "app/export/LanguageOption.h"

#include "app/files/Console.h"
#include "platform/JoinedNames.h"
#include "text/Language.h"

#include <QCommandLineParser>

namespace ptable::exporttool {

namespace {

const QString OptionName = QStringLiteral("language");

QString CodeOf(Language language) {
    const std::string_view code = LanguageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

QString LanguageList() {
    return JoinedNames(Languages, &CodeOf, QStringLiteral("|"));
}

} // namespace

CommandOption LanguageOption() {
    return {.name = OptionName,
            .value = QStringLiteral("LANGUAGE"),
            .help = QStringLiteral("The language of every text the command writes, %1 {default}: 'ru' for "
                                   "Russian, 'en' for English.")
                        .arg(LanguageList()),
            .defaultValue = CodeOf(DefaultLanguage),
            .usageValue = LanguageList()};
}

void PreferLanguageOf(const QStringList& arguments) {
    SetInterfaceLanguage(DefaultLanguage);
    const QString option = QStringLiteral("--") + OptionName;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        QString value;
        if (arguments[k] == option && k + 1 < arguments.size())
            value = arguments[k + 1];
        else if (arguments[k].startsWith(option + QLatin1Char('=')))
            value = arguments[k].mid(option.size() + 1);
        else
            continue;
        for (const Language language : Languages)
            if (value.compare(CodeOf(language), Qt::CaseInsensitive) == 0)
                SetInterfaceLanguage(language);
    }
}

bool ApplyLanguageOption(const QCommandLineParser& parser) {
    if (!parser.isSet(OptionName)) {
        SetInterfaceLanguage(DefaultLanguage);
        return true;
    }
    const QString text = parser.value(OptionName);
    for (const Language language : Languages) {
        if (text.compare(CodeOf(language), Qt::CaseInsensitive) == 0) {
            SetInterfaceLanguage(language);
            return true;
        }
    }
    PrintError(QStringLiteral("--language takes %1, not '%2'").arg(LanguageList(), text));
    return false;
}

} // namespace ptable::exporttool
