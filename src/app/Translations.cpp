// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace quorvel {

namespace {

std::unique_ptr<QTranslator> translatorFrom(const QStringList& folders, const QString& name) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        // The system's languages in their order of preference: quorvel_de_AT, quorvel_de, ...
        if (!folder.isEmpty() &&
            translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<QTranslator> programTranslator(const QString& installedTranslations) {
    return translatorFrom({installedTranslations, QStringLiteral(":/i18n")},
                          QStringLiteral("quorvel"));
}

void installTranslations(const QString& installedTranslations) {
    auto* application = QCoreApplication::instance();
    std::unique_ptr<QTranslator> program = programTranslator(installedTranslations);
    if (!program) return;  // English, or a language the program does not speak
    program->setParent(application);
    QCoreApplication::installTranslator(program.release());
    // The file dialog's and the message boxes' own words, where Qt's translations are installed.
    std::unique_ptr<QTranslator> qt = translatorFrom(
        {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}, QStringLiteral("qtbase"));
    if (!qt) return;
    qt->setParent(application);
    QCoreApplication::installTranslator(qt.release());
}

}  // namespace quorvel
