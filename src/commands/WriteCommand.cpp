// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/WriteCommand.h"

#include <QFileInfo>

#include "commands/Captions.h"
#include "commands/ErrorReport.h"
#include "commands/FileNames.h"
#include "commands/IndexFileDialog.h"
#include "commands/LoadIndexFile.h"
#include "commands/Recovery.h"
#include "core/CaseFold.h"
#include "core/IndexFile.h"
#include "files/Backup.h"
#include "files/FileIdentity.h"
#include "files/IndexFileOnDisk.h"

namespace quorvel {

namespace {

// The existing file is asked about; Cancel ends the command (false), Yes keeps a backup.
bool offerBackup(App& app, const QString& path) {
    const FileInHand& file = app.session.file;
    app.ui().playSound(SoundId::Wave2);
    const Answer answer = app.ui().messageBox(
        BoxKind::ThreeWay, captionFor(app),
        foldUpper(file.name()) + QStringLiteral(" already exists! Back it up?"));
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::Yes) {
        const QString backup = file.folder() + backupNameFor(file.name());
        const Outcome kept = keepBackup(path, backup);
        if (!kept)
            fail(ErrorNumber::CannotBackUp, QStringLiteral("The backup ") + shownName(backup) +
                                                QStringLiteral(" could not be made: ") +
                                                kept.words() + QLatin1Char('.'));
    }
    return true;
}

// The file to be replaced is the one last read, and another program (or another copy of
// this one) changed its content since. A file only touched, or saved again with the same
// bytes, has not changed.
bool changedOnDisk(const App& app, const QString& path) {
    const FileIdentity& read = app.session.file.identity();
    if (!read.exists || app.session.file.path() != path) return false;
    const FileIdentity now = FileIdentity::of(path);
    return now.exists && (now.size != read.size || now.digest != read.digest);
}

}  // namespace

void writeCommand(App& app) {
    const IndexStore& store = app.store;
    Session& session = app.session;
    Ui& ui = app.ui();
    // Its own title also when View Index offers it: the viewer's comes back afterwards.
    const CommandTitle title(session, QStringLiteral("Write"));
    runGuarded(app, [&] {
        if (store.itemCount() == 0) {
            noDataGuard(app);
            ui.setCursor(CursorShape::Arrow);
            return;
        }
        if (!session.modified) {
            ui.playSound(SoundId::Wave2);
            const Answer answer =
                ui.messageBox(BoxKind::Question, captionFor(app),
                              foldUpper(session.file.name()) +
                                  QStringLiteral(" has NOT been modified! Save anyways?"));
            if (answer != Answer::Yes) return;
        }
        if (!chooseIndexFile(app, FileMode::Write)) {
            reportAborted(app);
            ui.setCursor(CursorShape::Arrow);
            return;
        }
        // The file in hand stays the one read until the new one is in place.
        const QString path = session.file.folder() + session.file.name();
        const QString name = foldUpper(session.file.name());

        const QFileInfo existing(path);
        if (existing.exists() && !existing.isFile())
            fail(ErrorNumber::NotAFile,
                 name +
                     QStringLiteral(" cannot be written: a folder, pipe or device has that name."));
        if (existing.exists() && changedOnDisk(app, path)) {
            ui.playSound(SoundId::Wave2);
            const Answer answer = ui.messageBox(
                BoxKind::QuestionNo, captionFor(app),
                name +
                    QStringLiteral(" has changed on disk since it was read! Replace it anyway?"));
            if (answer != Answer::Yes) {
                ui.setCursor(CursorShape::Arrow);
                return;
            }
        }
        if (existing.exists() && !offerBackup(app, path)) return;

        ui.setCursor(CursorShape::Wait);
        ui.writeStatus(QStringLiteral("Writing ...") + name, colours::DarkRed);
        if (const Outcome saved = saveIndexFile(path, store); !saved)
            fail(ErrorNumber::CannotWrite, name + QStringLiteral(" could not be written: ") +
                                               saved.words() +
                                               QStringLiteral(". The file on disk is unchanged."));
        session.file.written(path, FileIdentity::of(path));
        dropRecoveryCopies(app);  // the changes are on disk now
        loadIndexFile(app, LoadMode::StatusLine, path);
        ui.setCursor(CursorShape::Arrow);
    });
}

}  // namespace quorvel
