// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "commands/Captions.h"
#include "commands/DateText.h"
#include "commands/LoadIndexFile.h"
#include "commands/Recovery.h"

namespace quorvel {
namespace {

// The default file by its own name, or else the one file in the directory whose name is
// the same letter case aside: an index copied from an old disk is QUORVEL.OQX. Among
// several such files none is chosen. A folder of that name is no index and is passed over.
QString defaultFileIn(const QString& directory, const QString& name) {
    if (QFileInfo(directory + name).isFile()) return name;
    // Compared name by name: a name filter would compile a pattern at every start.
    QString found;
    for (QDirIterator entries(directory, QDir::Files); entries.hasNext();) {
        const QString entry = entries.nextFileInfo().fileName();
        if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (!found.isEmpty()) return QString();
        found = entry;
    }
    return found;
}

}  // namespace

bool startUp(App& app, int screenHeight, const std::function<void()>& createMainWindow,
             const QString& indexFile) {
    Ui& ui = app.ui();
    Host& host = app.host();
    ui.setCursor(CursorShape::Arrow);

    if (!host.hasPointingDevice()) {
        ui.beep();
        const Answer answer =
            ui.messageBox(BoxKind::StartupWarning, shortName(),
                          shortName() + QCoreApplication::translate("quorvel::StartUp",
                                                                    "works best with a mouse!"));
        if (answer == Answer::Cancel) return false;
    }

    app.display.mainHeight = DisplaySettings::mainHeightFor(screenHeight);
    app.display.dateText = formatDate(host.now().date());
    app.store.initialise(host.freeMemoryBytes());
    const QString start = host.currentDirectory();
    const QString defaultFile = defaultFileIn(start, QLatin1String(DefaultIndexFileName));
    app.session.begin(start,
                      defaultFile.isEmpty() ? QLatin1String(DefaultIndexFileName) : defaultFile);

    aboutBox(app);
    Session& session = app.session;
    if (!indexFile.isEmpty()) {
        // Asked for by name, so it is read even when missing: the report then says why. Its
        // folder takes the place of the start folder, as the default file's folder is, so
        // that Write and the utilities open where the file is.
        const CommandTitle title(session,
                                 QCoreApplication::translate("quorvel::CommandTable", "Read"));
        session.file.namedAtStart(QFileInfo(indexFile).absoluteFilePath());
        session.startDirectory = session.file.folder();
        loadIndexFile(app, LoadMode::MessageBox, session.file.path());
        offerRecoveryCopy(app, LoadMode::MessageBox);
    } else if (!defaultFile.isEmpty()) {
        const CommandTitle title(session,
                                 QCoreApplication::translate("quorvel::CommandTable", "Read"));
        loadIndexFile(app, LoadMode::MessageBox, session.file.path());
        offerRecoveryCopy(app, LoadMode::MessageBox);
    }
    offerOtherRecoveryCopies(app);

    if (createMainWindow) createMainWindow();
    return true;
}

void aboutBox(App& app) {
    app.ui().playSound(SoundId::Wave1);
    app.ui().aboutBox(QStringLiteral("Quorvel v6.0#") + shortName(),
                      QCoreApplication::translate("quorvel::StartUp", "[Max Recipes: ") +
                          QString::number(app.store.capacity()) + QLatin1Char(']'));
}

void confirmQuit(App& app, bool confirm) {
    Ui& ui = app.ui();
    ui.playSound(SoundId::Wave1);
    Answer answer = Answer::Yes;  // a right click quits at once when nothing is modified
    if (app.session.modified)
        answer = ui.messageBox(
            BoxKind::Question, shortName(),
            QCoreApplication::translate("quorvel::StartUp", "DATA modified && NOT saved!") +
                crlf() + QCoreApplication::translate("quorvel::StartUp", "Are you sure?"));
    else if (confirm)
        answer =
            ui.messageBox(BoxKind::Question, shortName(),
                          QCoreApplication::translate("quorvel::StartUp", "Quit! Are you sure?"));

    if (answer == Answer::Yes) {
        if (app.session.modified) dropRecoveryCopies(app);  // the user chose not to keep them
        ui.closeMainWindow();
        app.host().setCurrentDirectory(app.session.initialDirectory);
        app.host().exitProgram();
        return;
    }
    for (int i = 0; i < 10; ++i) {
        ui.flashCaption();
        app.ports.clock.waitTicks(1);
    }
}

}  // namespace quorvel
