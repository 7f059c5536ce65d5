// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery copies of unsaved changes: each an index file of its own in the per-user
// state folder, with a note beside it saying which index file it belongs to, what that
// file was when it was read, when the copy was made and how many items it holds, and a
// lock file its program holds while it runs. Each running program keeps its own copies,
// under names no other program or run uses.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

#include "core/IndexStore.h"
#include "core/Outcome.h"
#include "files/FileIdentity.h"

namespace quorvel {

struct RecoveryNote {
    QString originalPath;   // empty: the items were never read from or written to a file
    FileIdentity original;  // the file as it was read (exists false: there was none)
    QDateTime savedAt;      // UTC
    int itemCount = 0;
    QByteArray copyDigest;  // changeDigestOf the copy's bytes
};

// $XDG_STATE_HOME/quorvel/recovery/, else ~/.local/state/quorvel/recovery/ (with a
// separator at the end).
QString recoveryFolder();

// Where copies that cannot be used are moved aside to: unusable/ in the folder.
QString unusableFolder(const QString& folder);

// A name (without extension) for a new copy of this program's: the index file's plain
// letters, the time and the program's process number, and a count within the run.
QString newRecoveryName(const QString& originalPath);

QString recoveryCopyPath(const QString& folder, const QString& name);  // NAME.oqx
QString recoveryNotePath(const QString& folder, const QString& name);  // NAME.note
QString recoveryLockPath(const QString& folder, const QString& name);  // NAME.lock

QByteArray formatRecoveryNote(const RecoveryNote& note);
// Refused, with the reason, for a note that is not one of ours, is damaged, or names a
// file by a path that is not absolute and plain (no "." or ".." steps).
Expected<RecoveryNote> parseRecoveryNote(QByteArrayView text);
// The note of the copy called name, read only when it is the user's own regular file.
Expected<RecoveryNote> readRecoveryNote(const QString& folder, const QString& name);

// The store's items as an index file's bytes.
QByteArray indexFileBytes(const IndexStore& store);

// The names of the copies in the folder (a copy, a note or a lock of that name), sorted.
QStringList recoveryNames(const QString& folder);

// The copy's items into the store, checked to be a whole index file and the user's own
// regular file; refused with the reason otherwise (the store is then empty). A copy saved
// after its note updates the note's count, time and digest.
Outcome readRecoveryCopy(const QString& folder, const QString& name, RecoveryNote& note,
                         IndexStore& store);

// Removes the copy and its note (not the lock); done when neither is left.
Outcome removeRecoveryCopy(const QString& folder, const QString& name);

// Moves the copy and its note into unusableFolder, never over anything there; gives the
// path the copy (or, without one, the note) has now.
Expected<QString> moveRecoveryCopyAside(const QString& folder, const QString& name);

}  // namespace quorvel
