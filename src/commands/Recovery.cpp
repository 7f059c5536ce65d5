// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "commands/Captions.h"
#include "commands/DateText.h"
#include "commands/RecoveryKeeper.h"
#include "files/FileLock.h"
#include "files/FileOperations.h"
#include "files/NativePath.h"
#include "files/PrivateFiles.h"

namespace quorvel {

namespace {

// The window goes on once the copy is in place, not yet on the disk (a millisecond or
// two): an item the user saw confirmed is then never lost with the program. The limit
// keeps a stuck disk from holding the window.
constexpr std::chrono::milliseconds InPlaceLimit{500};

// Ties the session to the recovery copies on disk. After a change, keepRecoveryCopy hands the
// store's bytes and a note to the keeper under a name derived from the current path;
// dropRecoveryCopy removes that copy. The two functions that search the folder pass readable notes
// to offer, which reads the copy into a store of its own, asks, and on Yes takes over items, path
// and identity. session.recoveryName links these steps: it names the copy that belongs to the
// items in memory. Without a keeper the public functions return at once.
QString whenSaved(const RecoveryNote& note) {
    const QDateTime local = note.savedAt.toLocalTime();
    return formatDate(local.date()) + QLatin1Char(' ') +
           local.time().toString(QStringLiteral("HH:mm"));
}

QString namedAs(const RecoveryNote& note) {
    return note.originalPath.isEmpty()
               ? QCoreApplication::translate("quorvel::Recovery", "a new index")
               : shownPath(note.originalPath);
}

// A copy found in the folder that no running program holds: its lock is now this
// program's, until it lets go or adopts the copy.
struct FreeCopy {
    QString name;
    FileLock lock;
    Expected<RecoveryNote> note;
};

// The copies no running program holds (this one included), the oldest first. A lock left
// without its copy is cleared away (one that cannot be taken is passed over). Nothing when the
// folder is not the user's own.
std::vector<FreeCopy> freeCopies(const QString& folder) {
    std::vector<FreeCopy> found;
    if (!entryExists(folder) || !makePrivateFolder(folder)) return found;
    for (const QString& name : recoveryNames(folder)) {
        Expected<FileLock> lock = FileLock::take(recoveryLockPath(folder, name));
        if (!lock && heldElsewhere(lock.error())) continue;  // a live program's
        if (!entryExists(recoveryCopyPath(folder, name)) &&
            !entryExists(recoveryNotePath(folder, name))) {
            if (lock) lock->removeAndRelease();  // a lock without a copy holds nothing
            continue;
        }
        Expected<RecoveryNote> note =
            lock ? readRecoveryNote(folder, name)
                 : Expected<RecoveryNote>(Outcome::failed(
                       Failure::Refused, QCoreApplication::translate("quorvel::Recovery",
                                                                     "its lock cannot be taken: ") +
                                             lock.error().words()));
        found.push_back(FreeCopy{name, lock ? std::move(*lock) : FileLock(), std::move(note)});
    }
    const auto saved = [](const FreeCopy& copy) {
        return copy.note ? copy.note->savedAt.toMSecsSinceEpoch() : qint64(-1);
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const FreeCopy& a, const FreeCopy& b) { return saved(a) < saved(b); });
    return found;
}

// A copy that cannot be used is moved aside, so that nothing ever writes over it and it
// is not asked about again, and named where it now is.
void reportUnusable(App& app, const QString& folder, FreeCopy& copy, const QString& why) {
    const QString& name = copy.name;
    const QString was = entryExists(recoveryCopyPath(folder, name))
                            ? recoveryCopyPath(folder, name)
                            : recoveryNotePath(folder, name);
    const Expected<QString> movedTo = moveRecoveryCopyAside(folder, name);
    if (movedTo) copy.lock.removeAndRelease();
    app.ui().playSound(SoundId::Wave2);
    app.ui().messageBox(
        BoxKind::Notice, shortName(),
        QCoreApplication::translate("quorvel::Recovery", "The recovery copy ") + visibleText(was) +
            QCoreApplication::translate("quorvel::Recovery", " cannot be used: ") + why +
            (movedTo ? QCoreApplication::translate("quorvel::Recovery", ". It is kept as ") +
                           visibleText(*movedTo) + QLatin1Char('.')
                     : QCoreApplication::translate("quorvel::Recovery", ". It is kept.")));
}

void confirmRestored(App& app, LoadMode mode, const RecoveryNote& note) {
    const QString text = restoredText(note.itemCount);
    app.ui().playSound(SoundId::Wave1);
    if (mode == LoadMode::StatusLine)
        app.ui().showStatus(text, colours::Blue, StatusTicks);
    else
        app.ui().messageBox(BoxKind::Notice, shortName(), text);
}

// The restored items are the ones of the copy's file, as that file was when they were
// read: Write then writes to it (its dialog opens in its folder) and asks before
// replacing it if it changed since.
void takeOver(App& app, const QString& name, FileLock lock, const RecoveryNote& note,
              const IndexStore& restored) {
    IndexStore& store = app.store;
    store.beginReplace();
    for (int n = 1; n <= restored.itemCount(); ++n) store.takeLine(restored.lineView(n));
    Session& session = app.session;
    session.modified = true;
    session.file.restored(note.originalPath, note.original, name);
    // Write's dialog opens where the file was, so that it is written there and not over a
    // file of the same name in this folder.
    if (!note.originalPath.isEmpty() && QFileInfo(session.file.folder()).isDir())
        session.startDirectory = session.file.folder();
    app.recovery->adopt(name, std::move(lock));  // its next save adds to this copy
}

// Asks about one copy; on Yes its items become the store's. `about` says how the copy
// stands to its index file, if anything is to be said.
Answer offer(App& app, LoadMode mode, FreeCopy& copy, const QString& about) {
    RecoveryKeeper& keeper = *app.recovery;
    RecoveryNote note = *copy.note;
    IndexStore restored;
    restored.initialise(std::numeric_limits<int>::max());
    Outcome read = readRecoveryCopy(keeper.folder(), copy.name, note, restored);
    if (read && restored.itemCount() > app.store.capacity())
        read = Outcome::failed(
            Failure::Refused,
            QCoreApplication::translate("quorvel::Recovery", "it holds ") +
                QString::number(restored.itemCount()) +
                QCoreApplication::translate("quorvel::Recovery", " items, more than the ") +
                QString::number(app.store.capacity()) +
                QCoreApplication::translate("quorvel::Recovery", " there is room for"));
    if (!read) {
        reportUnusable(app, keeper.folder(), copy, read.words());
        return Answer::Cancel;
    }
    app.ui().playSound(SoundId::Wave2);
    const Answer answer = app.ui().messageBox(
        BoxKind::ThreeWay, shortName(),
        QCoreApplication::translate("quorvel::Recovery", "Unsaved changes to ") + namedAs(note) +
            QCoreApplication::translate("quorvel::Recovery", " from ") + whenSaved(note) +
            QCoreApplication::translate("quorvel::Recovery", " were found (") +
            QString::number(note.itemCount) +
            QCoreApplication::translate("quorvel::Recovery", " items).") + about +
            QCoreApplication::translate("quorvel::Recovery", " Restore them?"));
    if (answer == Answer::Yes) {
        takeOver(app, copy.name, std::move(copy.lock), note, restored);
        confirmRestored(app, mode, note);
    } else if (answer == Answer::No) {
        // The user dropped them: gone with the lock, which this program holds.
        if (removeRecoveryCopy(keeper.folder(), copy.name)) copy.lock.removeAndRelease();
    }
    return answer;
}

// The path a note and the session are compared by.
QString absolutePath(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void tellHealth(App& app) {
    const std::optional<RecoveryHealth> health = app.recovery->healthToTell();
    if (!health) return;
    if (health->failing) {
        app.ui().playSound(SoundId::Wave2);
        app.ui().messageBox(
            BoxKind::Notice, shortName(),
            QCoreApplication::translate("quorvel::Recovery",
                                        "Unsaved changes are no longer being "
                                        "kept for recovery: ") +
                health->why +
                QCoreApplication::translate("quorvel::Recovery", ". WRITE them to keep them!"));
    } else {
        app.ui().showStatus(keptAgainText(), colours::Blue, StatusTicks);
    }
}

}  // namespace

QString keptAgainText() {
    return QCoreApplication::translate("quorvel::Recovery",
                                       "Unsaved changes are being kept for recovery again.");
}

QString restoredText(int items) {
    return QCoreApplication::translate("quorvel::Recovery", "Unsaved changes restored: ") +
           QString::number(items) +
           QCoreApplication::translate("quorvel::Recovery", " items, not yet written!");
}

void keepRecoveryCopy(App& app) {
    if (!app.recovery) return;
    FileInHand& file = app.session.file;
    const QString original = absolutePath(file.path());
    if (file.recoveryName().isEmpty()) file.recoveryKept(newRecoveryName(original));
    RecoveryNote note;
    note.originalPath = original;
    note.original = file.identity();
    note.savedAt = QDateTime::currentDateTimeUtc();
    note.itemCount = app.store.itemCount();
    const quint64 ticket = app.recovery->keep(file.recoveryName(), indexFileBytes(app.store), note);
    app.recovery->waitUntilInPlace(ticket, InPlaceLimit);
    tellHealth(app);
}

void dropRecoveryCopies(App& app) {
    if (!app.recovery) return;
    app.recovery->removeAll();
    app.session.file.recoveryDropped();
}

void setRecoveryCopyAside(App& app) {
    app.session.file.recoveryDropped();
}

void offerRecoveryCopy(App& app, LoadMode mode) {
    if (!app.recovery || app.session.file.path().isEmpty()) return;
    const QString current = absolutePath(app.session.file.path());
    for (FreeCopy& copy : freeCopies(app.recovery->folder())) {
        if (app.session.modified) return;  // one restored: the rest wait for the next time
        if (!copy.note || copy.note->originalPath != current) continue;
        const QString about =
            copy.note->original == app.session.file.identity()
                ? QString()
                : QLatin1Char(' ') + shownName(current) +
                      QCoreApplication::translate("quorvel::Recovery",
                                                  " has changed on disk since they were made.");
        offer(app, mode, copy, about);
    }
}

void offerOtherRecoveryCopies(App& app) {
    if (!app.recovery) return;
    const QString folder = app.recovery->folder();
    for (FreeCopy& copy : freeCopies(folder)) {
        if (!copy.note) {
            reportUnusable(app, folder, copy, copy.note.error().words());
            continue;
        }
        const RecoveryNote& note = *copy.note;
        const bool orphan = note.originalPath.isEmpty() || !QFileInfo::exists(note.originalPath);
        // One index is in memory at a time: unsaved changes there are not replaced.
        if (!orphan || app.session.modified) continue;
        const QString about =
            note.originalPath.isEmpty()
                ? QString()
                : QLatin1Char(' ') + shownName(note.originalPath) +
                      QCoreApplication::translate("quorvel::Recovery", " no longer exists.");
        offer(app, LoadMode::MessageBox, copy, about);
    }
}

}  // namespace quorvel
