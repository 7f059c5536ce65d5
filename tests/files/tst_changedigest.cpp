// SPDX-License-Identifier: GPL-3.0-or-later
// The change digest is stored in one run and compared in another: it must be the same
// value in every process, fed whole or in pieces, and see a change anywhere in a file.

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "files/FileIdentity.h"

using namespace quorvel;

class ChangeDigestTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knownValues_data();
    void knownValues();
    void piecesMakeTheSameDigest();
    void sameInAnotherProcess();
    void fileIdentitySeesAChangeAnywhere_data();
    void fileIdentitySeesAChangeAnywhere();
    void aFileWhoseReadFailsIsNeverUnchanged();
};

namespace {

// Bytes that do not repeat with any short period, so a digest of part of them differs.
QByteArray bytesOf(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 12345;
    for (qsizetype i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

QString writeTemporary(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("index.oqx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(bytes);
    return path;
}

}  // namespace

void ChangeDigestTest::knownValues_data() {
    // XXH3-64 as xxHash defines it (seed 0): the value a note written on any machine holds.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("empty") << QByteArray() << QByteArray("2d06800538d394c2");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("78af5f94892f3950");
    // Always sixteen digits: a note's digest of another length is taken for damaged.
    QTest::newRow("leading zeros") << QByteArray("91") << QByteArray("004901d6d0084f13");
}

void ChangeDigestTest::knownValues() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, digest);
    QCOMPARE(changeDigestOf(bytes), digest);
    ChangeDigest fed;
    fed.add(bytes);
    QCOMPARE(fed.hex(), digest);
}

void ChangeDigestTest::piecesMakeTheSameDigest() {
    // FileIdentity reads in 64 KiB pieces; the digest must not depend on where they end.
    const QByteArray bytes = bytesOf(200 * 1024 + 17);
    ChangeDigest pieces;
    for (qsizetype at = 0; at < bytes.size(); at += 7000)
        pieces.add(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(7000, bytes.size() - at)));
    QCOMPARE(pieces.hex(), changeDigestOf(bytes));
}

void ChangeDigestTest::sameInAnotherProcess() {
    // A file of more than one read's worth, whose digest a former run stored in a note.
    QTemporaryDir dir;
    const QString path = writeTemporary(dir, bytesOf(3000 * 77));
    QVERIFY(!path.isEmpty());
    const QByteArray here = FileIdentity::of(path).digest;
    for (int run = 0; run < 2; ++run) {
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--digest-of"), path});
        QVERIFY2(other.waitForFinished(10000), "the second process did not end within 10 s");
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(other.readAllStandardOutput().trimmed(), here);
    }
}

void ChangeDigestTest::fileIdentitySeesAChangeAnywhere_data() {
    QTest::addColumn<qsizetype>("at");
    QTest::newRow("first byte") << qsizetype(0);
    QTest::newRow("in the first read") << qsizetype(1000);
    QTest::newRow("in a middle read") << qsizetype(100 * 1024);
    QTest::newRow("last byte") << qsizetype(3000 * 77 - 1);
}

void ChangeDigestTest::fileIdentitySeesAChangeAnywhere() {
    QFETCH(qsizetype, at);
    QTemporaryDir dir;
    QByteArray bytes = bytesOf(3000 * 77);
    const QByteArray before = FileIdentity::of(writeTemporary(dir, bytes)).digest;
    bytes[at] = char(bytes[at] ^ 1);  // the same size: only the digest tells
    const FileIdentity after = FileIdentity::of(writeTemporary(dir, bytes));
    QCOMPARE(after.digest, changeDigestOf(bytes));
    QVERIFY(after.digest != before);
}

// A file that opens as a regular file and fails its first read (EIO): the process's own
// memory, whose first page is never mapped. What cannot be read cannot be shown unchanged.
void ChangeDigestTest::aFileWhoseReadFailsIsNeverUnchanged() {
    const QString failing = QStringLiteral("/proc/self/mem");
    QFile probe(failing);
    char byte = 0;
    if (!probe.open(QIODevice::ReadOnly) || probe.read(&byte, 1) >= 0)
        QSKIP("/proc/self/mem does not fail its first read here");
    const FileIdentity read = FileIdentity::of(failing);
    const FileIdentity now = FileIdentity::of(failing);
    QVERIFY(read.exists);
    QVERIFY2(read.digest.isEmpty(), read.digest.constData());
    QVERIFY2(changedSince(read, now), "a file that could not be read twice was taken as unchanged");
}

int main(int argc, char* argv[]) {
    // The second process of sameInAnotherProcess: prints the file's digest.
    if (argc == 3 && qstrcmp(argv[1], "--digest-of") == 0) {
        std::printf("%s\n", FileIdentity::of(QString::fromLocal8Bit(argv[2])).digest.constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    ChangeDigestTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_changedigest.moc"
