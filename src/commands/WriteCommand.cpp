// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/WriteCommand.h"

#include <QCoreApplication>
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
#include "files/SaveGuards.h"

namespace quorvel {

namespace {

// The existing file is asked about; Cancel ends the command (false), Yes asks for a backup.
bool offerBackup(App& app, bool& backUp) {
    app.ui().playSound(SoundId::Wave2);
    const Answer answer = app.ui().messageBox(
        BoxKind::ThreeWay, captionFor(app),
        foldUpper(app.session.file.name()) +
            QCoreApplication::translate("quorvel::WriteCommand", " already exists! Back it up?"));
    backUp = answer == Answer::Yes;
    return answer != Answer::Cancel;
}

void keepBackupOf(App& app, const QString& path) {
    const FileInHand& file = app.session.file;
    const QString backup = file.folder() + backupNameFor(file.name());
    if (const Outcome kept = keepBackup(path, backup); !kept)
        fail(ErrorNumber::CannotBackUp,
             QCoreApplication::translate("quorvel::WriteCommand", "The backup ") +
                 shownName(backup) +
                 QCoreApplication::translate("quorvel::WriteCommand", " could not be made: ") +
                 kept.words() + QLatin1Char('.'));
}

// The file at path is the one in hand and holds other bytes than `accepted` says (what was
// read, or what the user agreed to replace since): asks, and on Yes takes what is there
// now as accepted. False when the user keeps the file.
bool replacingIsAgreed(App& app, const QString& path, const QString& name, FileIdentity& accepted) {
    if (app.session.file.path() != path) return true;  // not the file read: nothing to compare
    const FileIdentity now = FileIdentity::of(path);
    if (!changedSince(accepted, now)) return true;
    app.ui().playSound(SoundId::Wave2);
    const Answer answer = app.ui().messageBox(
        BoxKind::QuestionNo, captionFor(app),
        name + QCoreApplication::translate(
                   "quorvel::WriteCommand",
                   " has changed on disk since it was read! Replace it anyway?"));
    if (answer != Answer::Yes) return false;
    accepted = now;
    return true;
}

// Writing over the file in hand that was not read to its end loses the lines not read.
bool replacingPartIsAgreed(App& app, const QString& path, const QString& name) {
    if (app.session.file.path() != path || app.session.file.readWhole()) return true;
    app.ui().playSound(SoundId::Wave2);
    return app.ui().messageBox(BoxKind::QuestionNo, captionFor(app),
                               name + QCoreApplication::translate(
                                          "quorvel::WriteCommand",
                                          " was not read whole! The lines not read "
                                          "would be lost. Replace it anyway?")) == Answer::Yes;
}

[[noreturn]] void failWrite(const QString& name, const Outcome& why) {
    fail(ErrorNumber::CannotWrite,
         name + QCoreApplication::translate("quorvel::WriteCommand", " could not be written: ") +
             why.words() +
             QCoreApplication::translate("quorvel::WriteCommand",
                                         ". The file on disk is unchanged."));
}

}  // namespace

void writeCommand(App& app) {
    const IndexStore& store = app.store;
    Session& session = app.session;
    Ui& ui = app.ui();
    // Its own title also when View Index offers it: the viewer's comes back afterwards.
    const CommandTitle title(session,
                             QCoreApplication::translate("quorvel::CommandTable", "Write"));
    runGuarded(app, [&] {
        if (store.itemCount() == 0) {
            noDataGuard(app);
            ui.setCursor(CursorShape::Arrow);
            return;
        }
        if (!session.modified) {
            ui.playSound(SoundId::Wave2);
            const Answer answer = ui.messageBox(
                BoxKind::Question, captionFor(app),
                foldUpper(session.file.name()) +
                    QCoreApplication::translate("quorvel::WriteCommand",
                                                " has NOT been modified! Save anyways?"));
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
        const bool exists = existing.exists();
        if (exists && !existing.isFile())
            fail(ErrorNumber::NotAFile,
                 name + QCoreApplication::translate(
                            "quorvel::WriteCommand",
                            " cannot be written: a folder, pipe or device has that name."));
        if (exists)
            if (const Outcome refused = refuseWriteProtected(path); !refused)
                failWrite(name, refused);
        const auto stop = [&] { ui.setCursor(CursorShape::Arrow); };
        if (exists && !replacingPartIsAgreed(app, path, name)) return stop();
        bool backUp = false;
        if (exists && !offerBackup(app, backUp)) return;

        // After the last question: another program may have changed the file while it was
        // open, and again while the new file is written.
        FileIdentity accepted = session.file.identity();
        if (exists && !replacingIsAgreed(app, path, name, accepted)) return stop();
        if (backUp) keepBackupOf(app, path);
        ui.setCursor(CursorShape::Wait);
        ui.writeStatus(QCoreApplication::translate("quorvel::WriteCommand", "Writing ...") + name,
                       colours::DarkRed);
        bool kept = false;
        const auto lastLook = [&] {
            if (replacingIsAgreed(app, path, name, accepted)) return Outcome();
            kept = true;
            return Outcome::failed(Failure::Refused, QCoreApplication::translate(
                                                         "quorvel::WriteCommand", "kept as it is"));
        };
        if (const Outcome saved = saveIndexFile(path, store, lastLook); !saved) {
            if (!kept) failWrite(name, saved);
            ui.clearStatus();
            return stop();
        }
        session.file.written(path, FileIdentity::of(path));
        dropRecoveryCopies(app);  // the changes are on disk now
        loadIndexFile(app, LoadMode::StatusLine, path);
        ui.setCursor(CursorShape::Arrow);
    });
}

}  // namespace quorvel
