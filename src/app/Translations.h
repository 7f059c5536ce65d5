// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), where a
// translation is shipped: German and French. In English, or any other language, no
// translation is loaded and every text stays as the program has it.

#include <QString>
#include <QTranslator>
#include <memory>

namespace quorvel {

// The program's translation for the system's language, from the installed folder
// (installedTranslations, which may be empty) or else from the program's resources;
// nothing when there is none for that language.
std::unique_ptr<QTranslator> programTranslator(const QString& installedTranslations);

// Installs the program's translation and, beside it, Qt's own for the standard texts of
// its dialogs. The application keeps them until it ends.
void installTranslations(const QString& installedTranslations);

}  // namespace quorvel
