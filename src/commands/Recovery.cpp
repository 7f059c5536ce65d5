// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Recovery.h"

#include <QFileInfo>

#include "commands/Captions.h"
#include "commands/DateText.h"
#include "commands/RecoveryKeeper.h"

namespace quorvel {

namespace {

QString whenSaved(const RecoveryNote& note) {
    const QDateTime local = note.savedAt.toLocalTime();
    return formatDate(local.date()) + QLatin1Char(' ') +
           local.time().toString(QStringLiteral("HH:mm"));
}

QString namedAs(const RecoveryNote& note) {
    return note.originalPath.isEmpty() ? QStringLiteral("a new index")
                                       : shownName(note.originalPath);
}

void reportUnusable(App& app, const QString& folder, const QString& name, const QString& why) {
    app.ui().playSound(SoundId::Wave2);
    app.ui().messageBox(BoxKind::Notice, shortName(),
                        QStringLiteral("The recovery copy ") + recoveryCopyPath(folder, name) +
                            QStringLiteral(" cannot be used: ") + why +
                            QStringLiteral(". It is kept."));
}

void confirmRestored(App& app, LoadMode mode, const RecoveryNote& note) {
    const QString text = QStringLiteral("Unsaved changes restored: ") +
                         QString::number(note.itemCount) +
                         QStringLiteral(" items in memory, not yet written!");
    app.ui().playSound(SoundId::Wave1);
    if (mode == LoadMode::StatusLine)
        app.ui().showStatus(text, colours::Blue, StatusTicks);
    else
        app.ui().messageBox(BoxKind::Notice, shortName(), text);
}

// Asks about one copy; on Yes its items become the store's. `about` says how the copy
// stands to its index file, if anything is to be said.
Answer offer(App& app, LoadMode mode, const QString& name, RecoveryNote note,
             const QString& about) {
    RecoveryKeeper& keeper = *app.recovery;
    IndexStore restored;
    restored.initialise(std::numeric_limits<int>::max());
    QString why;
    if (readRecoveryCopy(keeper.folder(), name, note, restored, &why) &&
        restored.itemCount() > app.store.capacity())
        why = QStringLiteral("it holds ") + QString::number(restored.itemCount()) +
              QStringLiteral(" items, more than the ") + QString::number(app.store.capacity()) +
              QStringLiteral(" there is room for");
    if (!why.isEmpty()) {
        reportUnusable(app, keeper.folder(), name, why);
        return Answer::Cancel;
    }
    app.ui().playSound(SoundId::Wave2);
    const Answer answer = app.ui().messageBox(
        BoxKind::ThreeWay, shortName(),
        QStringLiteral("Unsaved changes to ") + namedAs(note) + QStringLiteral(" from ") +
            whenSaved(note) + QStringLiteral(" were found (") + QString::number(note.itemCount) +
            QStringLiteral(" items).") + about + QStringLiteral(" Restore them?"));
    if (answer == Answer::Yes) {
        IndexStore& store = app.store;
        store.beginReplace();
        for (int n = 1; n <= restored.itemCount(); ++n) store.takeLine(restored.lineView(n));
        app.session.modified = true;
        app.session.file.restored(note.originalPath, note.original, name);
        confirmRestored(app, mode, note);
    } else if (answer == Answer::No) {
        keeper.remove(name);
    }
    return answer;
}

}  // namespace

void keepRecoveryCopy(App& app) {
    if (!app.recovery) return;
    const IndexStore& store = app.store;
    const FileInHand& file = app.session.file;
    const QString name = recoveryNameFor(file.path());
    if (!file.recoveryName().isEmpty() && file.recoveryName() != name)
        app.recovery->remove(file.recoveryName());
    app.session.file.recoveryKept(name);
    RecoveryNote note;
    note.originalPath = file.path();
    note.original = file.identity();
    note.savedAt = QDateTime::currentDateTimeUtc();
    note.itemCount = store.itemCount();
    const quint64 ticket = app.recovery->keep(name, indexFileBytes(store), note);
    // The window goes on once the copy is in place, not yet on the disk (a millisecond or
    // two): an item the user saw confirmed is then never lost with the program. The limit
    // keeps a stuck disk from holding the window.
    app.recovery->waitUntilInPlace(ticket, std::chrono::milliseconds(500));
}

void dropRecoveryCopy(App& app) {
    if (!app.recovery || app.session.file.recoveryName().isEmpty()) return;
    app.recovery->remove(app.session.file.recoveryName());
    app.session.file.recoveryDropped();
}

void offerRecoveryCopy(App& app, LoadMode mode) {
    const FileInHand& file = app.session.file;
    if (!app.recovery || file.path().isEmpty()) return;
    const QString folder = app.recovery->folder();
    const QString name = recoveryNameFor(file.path());
    if (!QFileInfo::exists(recoveryNotePath(folder, name)) &&
        !QFileInfo::exists(recoveryCopyPath(folder, name)))
        return;
    for (const FoundRecovery& found : findRecoveryCopies(folder)) {
        if (found.name != name) continue;
        if (!found.note) {
            reportUnusable(app, folder, name, found.problem);
            return;
        }
        const QString shown = shownName(file.path());
        const QString about =
            found.note->original == file.identity()
                ? QString()
                : QLatin1Char(' ') + shown +
                      QStringLiteral(" has changed on disk since they were made.");
        offer(app, mode, name, *found.note, about);
        return;
    }
}

void offerOtherRecoveryCopies(App& app) {
    if (!app.recovery) return;
    const QString folder = app.recovery->folder();
    const QString& path = app.session.file.path();
    const QString current = path.isEmpty() ? QString() : recoveryNameFor(path);
    for (const FoundRecovery& found : findRecoveryCopies(folder)) {
        if (found.name == current) continue;  // offered with its file
        if (!found.note) {
            reportUnusable(app, folder, found.name, found.problem);
            continue;
        }
        const RecoveryNote& note = *found.note;
        const bool orphan = note.originalPath.isEmpty() || !QFileInfo::exists(note.originalPath);
        // One index is in memory at a time: unsaved changes there are not replaced.
        if (!orphan || app.session.modified) continue;
        const QString about = note.originalPath.isEmpty()
                                  ? QString()
                                  : QLatin1Char(' ') + shownName(note.originalPath) +
                                        QStringLiteral(" no longer exists.");
        offer(app, LoadMode::MessageBox, found.name, note, about);
    }
}

}  // namespace quorvel
