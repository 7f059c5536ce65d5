// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/RecoveryCopy.h"

#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <atomic>

#include "core/IndexFile.h"
#include "core/IndexItem.h"
#include "files/FileOperations.h"
#include "files/NativePath.h"
#include "files/PrivateFiles.h"

namespace quorvel {

namespace {

// Keeps snapshots of an index on disk as pairs of files sharing one name: a copy in index-file
// form and a small text note of key=value lines. Saving goes through indexFileBytes and
// formatRecoveryNote; finding a copy again goes from recoveryNames to readRecoveryNote, whose
// result readRecoveryCopy then checks against the copy's bytes. A pair ends by being removed or
// moved into a subfolder for unusable ones. Nothing here takes or checks the lock file, so holding
// it is up to the caller. The only state kept between calls is the counter behind new names.
const QByteArray NoteMagic = QByteArrayLiteral("quorvel-recovery 1");

// No store holds more; a copy beyond this is not ours.
constexpr int MaxCopyItems = 16000;
// The cast comes before the multiplication, so the product is worked out in 64 bits.
constexpr qint64 MaxCopyBytes = qint64(MaxCopyItems) * (RecordLength + 2);

// Characters outside ASCII letters, digits, "_" and "-" are dropped, not replaced, and don't count
// towards the 40: "My Index (2)" gives "myindex2". The result therefore never holds a dot or a
// separator, which recoveryNames relies on when it cuts the extension off.
QString plainLetters(const QString& name) {
    QString kept;
    for (const QChar c : name) {
        if (kept.size() == 40) break;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
            c == u'_' || c == u'-')
            kept += c.toLower();
    }
    return kept.isEmpty() ? QStringLiteral("index") : kept;
}

// Empty text fails too, so a key absent from the note is caught by the same check as a malformed
// number.
bool parseNumber(const QByteArray& text, qint64* value) {
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok;
}

Outcome refused(const QString& words) {
    return Outcome::failed(Failure::Refused, words);
}

// A recorded path is taken only as an absolute path without "." or ".." steps or doubled
// separators: one planted to walk out of its folder is not the user's file.
bool plainAbsolute(const QString& path) {
    return path.startsWith(u'/') && QDir::cleanPath(path) == path;
}

}  // namespace

QString recoveryFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative state folder is not taken: it would move with the working folder.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    // cleanPath drops a trailing separator, so "/srv/state" and "/srv/state/" lead to the same
    // folder.
    return QDir::cleanPath(base) + QStringLiteral("/quorvel/recovery/");
}

QString unusableFolder(const QString& folder) {
    return folder + QStringLiteral("unusable/");
}

// completeBaseName drops only the last extension: "/home/a/Old.Set.oqx" starts the name with
// "oldset".
QString newRecoveryName(const QString& originalPath) {
    static std::atomic<int> made{0};
    const QString letters = originalPath.isEmpty()
                                ? QStringLiteral("untitled")
                                : plainLetters(QFileInfo(originalPath).completeBaseName());
    // The count separates two names made in the same millisecond, and being atomic it does so
    // across threads; the process number separates programs running at the same time.
    return letters + u'-' +
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + u'-' +
           QString::number(::getpid()) + u'-' + QString::number(++made);
}

// Joined without a separator: folder must already end with one, as recoveryFolder and
// unusableFolder give it.
QString recoveryCopyPath(const QString& folder, const QString& name) {
    return folder + name + QStringLiteral(".oqx");
}

QString recoveryNotePath(const QString& folder, const QString& name) {
    return folder + name + QStringLiteral(".note");
}

QString recoveryLockPath(const QString& folder, const QString& name) {
    return folder + name + QStringLiteral(".lock");
}

QByteArray formatRecoveryNote(const RecoveryNote& note) {
    const FileIdentity& o = note.original;
    QByteArray text = NoteMagic + '\n';
    const auto line = [&](const char* key, const QByteArray& value) {
        text += key + QByteArrayLiteral("=") + value + '\n';
    };
    // Percent-encoded, so that a name holding "%", "=" or a line break stays one value.
    line("original", encodeNativePath(note.originalPath).toPercentEncoding());
    line("exists", o.exists ? "1" : "0");
    line("device", QByteArray::number(o.device));
    line("inode", QByteArray::number(o.inode));
    line("size", QByteArray::number(o.size));
    line("modified-ns", QByteArray::number(o.modifiedNs));
    line("digest", o.digest);
    line("saved", note.savedAt.toUTC().toString(Qt::ISODateWithMs).toLatin1());
    line("items", QByteArray::number(note.itemCount));
    line("copy-digest", note.copyDigest);
    return text;
}

// The first line must match exactly; after it the order of lines is free, unknown keys are ignored
// and the last of a repeated key counts.
Expected<RecoveryNote> parseRecoveryNote(QByteArrayView text) {
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    if (lines.isEmpty() || lines.first() != NoteMagic)
        return refused(QCoreApplication::translate("quorvel::RecoveryCopy",
                                                   "its note is not a recovery note"));
    const Outcome damaged =
        refused(QCoreApplication::translate("quorvel::RecoveryCopy", "its note is damaged"));
    QHash<QByteArray, QByteArray> values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& l = lines.at(i);
        // The line break that ends the note leaves an empty last piece after the split.
        if (l.isEmpty()) continue;
        const qsizetype eq = l.indexOf('=');
        // Zero means an empty key, a negative number no "=" at all. Only the first "=" divides, so
        // later ones belong to the value.
        if (eq <= 0) return damaged;
        values.insert(l.left(eq), l.mid(eq + 1));
    }
    RecoveryNote note;
    FileIdentity& o = note.original;
    qint64 device = 0, inode = 0, items = 0;
    // The bound on items also keeps the narrowing to int below from losing anything.
    if (!values.contains("original") || !parseNumber(values.value("device"), &device) ||
        !parseNumber(values.value("inode"), &inode) ||
        !parseNumber(values.value("size"), &o.size) ||
        !parseNumber(values.value("modified-ns"), &o.modifiedNs) ||
        !parseNumber(values.value("items"), &items) || items < 0 || items > MaxCopyItems)
        return damaged;
    note.originalPath = decodeNativePath(QByteArray::fromPercentEncoding(values.value("original")));
    // An empty path is valid and means the items had no file. "/home/a/../b/x" is refused because
    // cleaning turns it into "/home/b/x".
    if (!note.originalPath.isEmpty() && !plainAbsolute(note.originalPath))
        return refused(
            QCoreApplication::translate("quorvel::RecoveryCopy",
                                        "its note names the file by a path that is not plain: ") +
            visibleText(note.originalPath));
    // Anything but "1", a missing key included, reads as no file.
    o.exists = values.value("exists") == "1";
    o.device = quint64(device);
    o.inode = quint64(inode);
    o.digest = values.value("digest");
    note.itemCount = int(items);
    note.copyDigest = values.value("copy-digest");
    note.savedAt =
        QDateTime::fromString(QString::fromLatin1(values.value("saved")), Qt::ISODateWithMs);
    // A missing or malformed time gives an invalid date, so it is refused here along with a digest
    // of the wrong length.
    if (!note.savedAt.isValid() || note.copyDigest.size() != 16) return damaged;
    return note;
}

Expected<RecoveryNote> readRecoveryNote(const QString& folder, const QString& name) {
    const Expected<QByteArray> text = readPrivateFile(recoveryNotePath(folder, name), 64 * 1024);
    if (!text) {
        // A missing note gets its own words, since a copy or a lock alone is enough for
        // recoveryNames to list the name.
        if (text.error().failure() == Failure::Missing)
            return refused(QCoreApplication::translate("quorvel::RecoveryCopy", "it has no note"));
        return refused(
            QCoreApplication::translate("quorvel::RecoveryCopy", "its note cannot be read: ") +
            text.error().words());
    }
    return parseRecoveryNote(*text);
}

QByteArray indexFileBytes(const IndexStore& store) {
    QBuffer buffer;
    // Room for the records is set aside at once, so the buffer need not grow step by step while
    // they are written.
    buffer.buffer().reserve(qsizetype(store.itemCount()) * (RecordLength + 2));
    buffer.open(QIODevice::WriteOnly);
    writeIndex(buffer, store);  // a buffer takes every byte
    return buffer.data();
}

QStringList recoveryNames(const QString& folder) {
    QStringList names;
    // Links and other odd entries too: a planted one is named, not passed over.
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(
             {QStringLiteral("*.note"), QStringLiteral("*.oqx"), QStringLiteral("*.lock")},
             QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        // "a-1.lock", "a-1.note" and "a-1.oqx" all become "a-1", listed once. A file called just
        // ".note" leaves an empty name and is skipped.
        const QString name = entry.left(entry.lastIndexOf(u'.'));
        if (!name.isEmpty() && !names.contains(name)) names << name;
    }
    return names;
}

// The note must already be parsed: its digest decides at the end whether its count and time still
// describe the copy.
Outcome readRecoveryCopy(const QString& folder, const QString& name, RecoveryNote& note,
                         IndexStore& store) {
    store.clearAll();
    // Reading may have filled part of the store before a problem shows, so every refusal empties
    // it again.
    const auto refuse = [&](const QString& reason) {
        store.clearAll();
        return refused(reason);
    };
    const QString path = recoveryCopyPath(folder, name);
    const Expected<QByteArray> bytes = readPrivateFile(path, MaxCopyBytes);
    if (!bytes) {
        if (bytes.error().failure() == Failure::Missing)
            return refuse(
                QCoreApplication::translate("quorvel::RecoveryCopy", "the copy is missing"));
        return refuse(
            QCoreApplication::translate("quorvel::RecoveryCopy", "the copy cannot be read: ") +
            bytes.error().words());
    }
    if (bytes->size() > MaxCopyBytes)
        return refuse(
            QCoreApplication::translate("quorvel::RecoveryCopy", "the copy is too large"));
    QBuffer buffer;
    // The data must be set before opening, as QBuffer ignores setData while open.
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    const ReadResult read = readIndex(buffer, store);
    if (!read)
        return refuse(
            QCoreApplication::translate("quorvel::RecoveryCopy", "the copy cannot be read"));
    if (!read.complete) {
        // The reason is chosen before refuse runs, while the store still holds what was read; a
        // full store means the reading stopped for lack of room.
        return refuse(
            store.itemCount() == store.capacity()
                ? QCoreApplication::translate("quorvel::RecoveryCopy",
                                              "the copy holds more items than there is room for")
                : QCoreApplication::translate("quorvel::RecoveryCopy", "the copy is damaged"));
    }
    // A copy without items skips the check and is accepted.
    if (store.itemCount() > 0 && checkIndex(store).outcome != CheckOutcome::Accepted)
        return refuse(QCoreApplication::translate("quorvel::RecoveryCopy", "the copy is damaged"));
    // The copy is saved before its note, each whole or not at all: a copy newer than its
    // note (the program ended between the two) is still whole, and tells its own count.
    const QByteArray digest = changeDigestOf(*bytes);
    // If the note says 12 items and the newer copy holds 13, the caller gets 13 and the copy
    // file's own modification time. Only the note in memory changes; its original path and file
    // identity stay as recorded.
    if (digest != note.copyDigest) {
        note.itemCount = store.itemCount();
        note.savedAt = QFileInfo(path).lastModified().toUTC();
        note.copyDigest = digest;
    }
    return Outcome();
}

// Success is judged by what is left, not by the results of the two removals, so files already gone
// count as removed. RecoveryKeeper gives up the lock only after this succeeds.
Outcome removeRecoveryCopy(const QString& folder, const QString& name) {
    QFile::remove(recoveryNotePath(folder, name));
    QFile::remove(recoveryCopyPath(folder, name));
    if (entryExists(recoveryNotePath(folder, name)) || entryExists(recoveryCopyPath(folder, name)))
        return Outcome::failed(
            Failure::CannotWrite,
            QCoreApplication::translate("quorvel::RecoveryCopy", "it could not be removed"));
    return Outcome();
}

Expected<QString> moveRecoveryCopyAside(const QString& folder, const QString& name) {
    const QString aside = unusableFolder(folder);
    if (const Outcome made = makePrivateFolder(aside); !made) return made;
    QString kept;
    // The copy comes first so that kept names it when both exist. Each file gets its own free
    // name: with "a.oqx" taken but "a.note" free, they become "2-a.oqx" and "a.note".
    for (const QString& from : {recoveryCopyPath(folder, name), recoveryNotePath(folder, name)}) {
        if (!entryExists(from)) continue;
        const QString fileName = QFileInfo(from).fileName();
        QString to = aside + fileName;
        // A name already taken there gets a number: nothing moved aside is replaced.
        for (int n = 2; entryExists(to); ++n) to = aside + QString::number(n) + u'-' + fileName;
        if (const Outcome moved = renameEntry(from, to, false); !moved) return moved;
        if (kept.isEmpty()) kept = to;
    }
    // Neither file was there to move.
    if (kept.isEmpty())
        return Outcome::failed(Failure::Missing,
                               QCoreApplication::translate("quorvel::RecoveryCopy", "it is gone"));
    return kept;
}

}  // namespace quorvel
