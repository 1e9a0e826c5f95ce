#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace ptable {

namespace {

// The name of the translator this file installs, by which a later call finds it again.
const QString TranslatorName = QStringLiteral("QtTranslations");

} // namespace

void InstallQtTranslations(QCoreApplication& application, Language language) {
    // The language chosen before: its texts give way.
    if (auto* earlier = application.findChild<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        earlier->setObjectName(QString());
        earlier->deleteLater();
    }
    // Qt's texts are written in English: there is nothing to translate.
    if (language == Language::English)
        return;
    const QString name = QStringLiteral("qtbase_") + QLatin1String(LanguageCode(language));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) {
        std::fprintf(stderr, "periodic-table: %s.qm not found in %s: Qt's dialogs stay in English\n",
                     qPrintable(name), qPrintable(folder));
        return;
    }
    translator->setObjectName(TranslatorName);
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(&application);
}

} // namespace ptable
