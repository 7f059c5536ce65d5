// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Captions.h"

#include <QCoreApplication>

#include "core/CaseFold.h"
#include "files/NativePath.h"
#include "platform/ProgramConstants.h"

namespace quorvel {

// Builds the captions, names and refusals that commands show. Both refusals play the same sound
// and then show a status text for StatusTicks; they and captionFor read the command title from the
// session, so it must be set before they are called.
QString shortName() {
    return QString::fromLatin1(ShortName);
}

QString captionFor(const App& app) {
    return shortName() + QStringLiteral(" - ") + app.session.commandTitle();
}

QString crlf() {
    return QStringLiteral("\r\n");
}

void noDataGuard(App& app) {
    app.ui().playSound(SoundId::Wave2);
    app.ui().showStatus(
        app.session.commandTitle() +
            QCoreApplication::translate("quorvel::Captions", " - No data in memory!"),
        colours::DarkRed, StatusTicks);
}

QPoint popupCentre(const App& app) {
    return QPoint(app.display.mainWidth / 2, app.display.mainHeight / 2);
}

QString shownName(const QString& path) {
    qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    // A backslash counts as a separator only when the path has no slash. With neither, cut stays
    // -1 and the whole text is the name.
    if (cut < 0) cut = path.lastIndexOf(QLatin1Char('\\'));
    return foldUpper(path.mid(cut + 1));
}

QString shownPath(const QString& path) {
    qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0) cut = path.lastIndexOf(QLatin1Char('\\'));
    // The name is upper-cased before visibleText adds its escapes, so the x in \xNN stays small.
    return visibleText(path.left(cut + 1) + foldUpper(path.mid(cut + 1)));
}

void reportAborted(App& app) {
    app.ui().playSound(SoundId::Wave2);
    app.ui().showStatus(QCoreApplication::translate("quorvel::Captions", "Nothing marked or") +
                            foldUpper(app.session.commandTitle()) +
                            QCoreApplication::translate("quorvel::Captions", " aborted!"),
                        colours::Red, StatusTicks);
}

}  // namespace quorvel
