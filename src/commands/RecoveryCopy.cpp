// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/RecoveryCopy.h"

#include <unistd.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "core/IndexFile.h"
#include "core/IndexItem.h"
#include "files/NativePath.h"

namespace quorvel {

namespace {

const QByteArray NoteMagic = QByteArrayLiteral("quorvel-recovery 1");

// No store holds more; a copy beyond this is not ours.
constexpr qint64 MaxCopyBytes = qint64(16000) * (RecordLength + 2);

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

bool parseNumber(const QByteArray& text, qint64* value) {
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok;
}

}  // namespace

QString recoveryFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative state folder is not taken: it would move with the working folder.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base) + QStringLiteral("/quorvel/recovery/");
}

QString recoveryNameFor(const QString& originalPath) {
    if (originalPath.isEmpty()) {
        static const QString untitled =
            QStringLiteral("untitled-") +
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")) +
            QLatin1Char('-') + QString::number(::getpid());
        return untitled;
    }
    const QString absolute = QFileInfo(originalPath).absoluteFilePath();
    const QByteArray digest = contentDigest(encodeNativePath(absolute)).left(16);
    return plainLetters(QFileInfo(absolute).completeBaseName()) + QLatin1Char('-') +
           QString::fromLatin1(digest);
}

QString recoveryCopyPath(const QString& folder, const QString& name) {
    return folder + name + QStringLiteral(".oqx");
}

QString recoveryNotePath(const QString& folder, const QString& name) {
    return folder + name + QStringLiteral(".note");
}

QByteArray changeDigestOf(QByteArrayView bytes) {
    ChangeDigest digest;
    digest.add(bytes);
    return digest.hex();
}

QByteArray formatRecoveryNote(const RecoveryNote& note) {
    const FileIdentity& o = note.original;
    QByteArray text = NoteMagic + '\n';
    const auto line = [&](const char* key, const QByteArray& value) {
        text += key + QByteArrayLiteral("=") + value + '\n';
    };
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

std::optional<RecoveryNote> parseRecoveryNote(QByteArrayView text, QString* why) {
    const auto refuse = [&](const QString& reason) {
        if (why) *why = reason;
        return std::optional<RecoveryNote>();
    };
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    if (lines.isEmpty() || lines.first() != NoteMagic)
        return refuse(QStringLiteral("its note is not a recovery note"));
    QHash<QByteArray, QByteArray> values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& l = lines.at(i);
        if (l.isEmpty()) continue;
        const qsizetype eq = l.indexOf('=');
        if (eq <= 0) return refuse(QStringLiteral("its note is damaged"));
        values.insert(l.left(eq), l.mid(eq + 1));
    }
    RecoveryNote note;
    FileIdentity& o = note.original;
    qint64 device = 0, inode = 0, items = 0;
    if (!values.contains("original") || !parseNumber(values.value("device"), &device) ||
        !parseNumber(values.value("inode"), &inode) ||
        !parseNumber(values.value("size"), &o.size) ||
        !parseNumber(values.value("modified-ns"), &o.modifiedNs) ||
        !parseNumber(values.value("items"), &items) || items < 0 || items > 16000)
        return refuse(QStringLiteral("its note is damaged"));
    note.originalPath = decodeNativePath(QByteArray::fromPercentEncoding(values.value("original")));
    o.exists = values.value("exists") == "1";
    o.device = quint64(device);
    o.inode = quint64(inode);
    o.digest = values.value("digest");
    note.itemCount = int(items);
    note.copyDigest = values.value("copy-digest");
    note.savedAt =
        QDateTime::fromString(QString::fromLatin1(values.value("saved")), Qt::ISODateWithMs);
    if (!note.savedAt.isValid() || note.copyDigest.size() != 16)
        return refuse(QStringLiteral("its note is damaged"));
    return note;
}

QByteArray indexFileBytes(const IndexStore& store) {
    QBuffer buffer;
    buffer.buffer().reserve(qsizetype(store.itemCount()) * (RecordLength + 2));
    buffer.open(QIODevice::WriteOnly);
    writeIndex(buffer, store);  // a buffer takes every byte
    return buffer.data();
}

std::vector<FoundRecovery> findRecoveryCopies(const QString& folder) {
    std::vector<FoundRecovery> found;
    const QDir dir(folder);
    QStringList names;
    for (const QString& entry : dir.entryList({QStringLiteral("*.note"), QStringLiteral("*.oqx")},
                                              QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString name = QFileInfo(entry).completeBaseName();
        if (!names.contains(name)) names << name;
    }
    for (const QString& name : names) {
        FoundRecovery copy{name, std::nullopt, QString()};
        QFile noteFile(recoveryNotePath(folder, name));
        if (!QFileInfo(noteFile.fileName()).isFile())
            copy.problem = QStringLiteral("it has no note");
        else if (!noteFile.open(QIODevice::ReadOnly))
            copy.problem = QStringLiteral("its note cannot be read: ") + noteFile.errorString();
        else
            copy.note = parseRecoveryNote(noteFile.read(64 * 1024), &copy.problem);
        found.push_back(copy);
    }
    return found;
}

bool readRecoveryCopy(const QString& folder, const QString& name, RecoveryNote& note,
                      IndexStore& store, QString* why) {
    store.clearAll();
    const auto refuse = [&](const QString& reason) {
        store.clearAll();
        if (why) *why = reason;
        return false;
    };
    QFile file(recoveryCopyPath(folder, name));
    if (!QFileInfo(file.fileName()).isFile()) return refuse(QStringLiteral("the copy is missing"));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("the copy cannot be read: ") + file.errorString());
    const QByteArray bytes = file.read(MaxCopyBytes + 1);
    if (bytes.size() > MaxCopyBytes) return refuse(QStringLiteral("the copy is too large"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    bool complete = false;
    if (!readIndex(buffer, store, &complete))
        return refuse(QStringLiteral("the copy cannot be read"));
    if (!complete) {
        return refuse(store.itemCount() == store.capacity()
                          ? QStringLiteral("the copy holds more items than there is room for")
                          : QStringLiteral("the copy is damaged"));
    }
    if (store.itemCount() > 0 && checkIndex(store).outcome != CheckOutcome::Accepted)
        return refuse(QStringLiteral("the copy is damaged"));
    // The copy is saved before its note, each whole or not at all: a copy newer than its
    // note (the program ended between the two) is still whole, and tells its own count.
    if (changeDigestOf(bytes) != note.copyDigest) {
        note.itemCount = store.itemCount();
        note.savedAt = QFileInfo(file).lastModified().toUTC();
        note.copyDigest = changeDigestOf(bytes);
    }
    return true;
}

bool removeRecoveryCopy(const QString& folder, const QString& name) {
    QFile::remove(recoveryNotePath(folder, name));
    QFile::remove(recoveryCopyPath(folder, name));
    return !QFileInfo::exists(recoveryNotePath(folder, name)) &&
           !QFileInfo::exists(recoveryCopyPath(folder, name));
}

}  // namespace quorvel
