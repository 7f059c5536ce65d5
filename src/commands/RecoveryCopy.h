// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery copy of unsaved changes: an index file of its own in the per-user state
// folder, with a note beside it saying which index file it belongs to, what that file was
// when it was read, when the copy was made and how many items it holds.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "core/IndexStore.h"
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

// The name (without extension) of the copy that belongs to an index file: its file name's
// plain letters and a digest of the whole path, so two files of the same name in two
// folders never share a copy. An empty path gives a name of its own for this run.
QString recoveryNameFor(const QString& originalPath);

QString recoveryCopyPath(const QString& folder, const QString& name);  // NAME.oqx
QString recoveryNotePath(const QString& folder, const QString& name);  // NAME.note

// The copy's digest, as its note keeps it.
QByteArray changeDigestOf(QByteArrayView bytes);

QByteArray formatRecoveryNote(const RecoveryNote& note);
// Nothing, with the reason, for a note that is not one of ours or is damaged.
std::optional<RecoveryNote> parseRecoveryNote(QByteArrayView text, QString* why);

// The store's items as an index file's bytes.
QByteArray indexFileBytes(const IndexStore& store);

// A copy found in the folder: its name, and either its note or what is wrong with it.
struct FoundRecovery {
    QString name;
    std::optional<RecoveryNote> note;
    QString problem;  // set when note is empty
};
std::vector<FoundRecovery> findRecoveryCopies(const QString& folder);

// The copy's items into the store, checked to be a whole index file; false with the
// reason (the store is then empty). A copy saved after its note updates the note's count,
// time and digest.
bool readRecoveryCopy(const QString& folder, const QString& name, RecoveryNote& note,
                      IndexStore& store, QString* why);

// Removes the copy and its note; true when neither is left.
bool removeRecoveryCopy(const QString& folder, const QString& name);

}  // namespace quorvel
