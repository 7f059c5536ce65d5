// SPDX-License-Identifier: GPL-3.0-or-later
// A move across volumes is a copy and a removal: the original goes only when the copy on
// the other volume holds the same bytes.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "SmallVolume.h"
#include "files/FileOperations.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

QByteArray contentAt(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What happens to the copy on the other volume between its writing and the comparison:
// the copy's disk returning other bytes than were written is what the comparison is for.
enum class ToTheCopy { Nothing, OneByteChanged, CutShort };

}  // namespace

Q_DECLARE_METATYPE(ToTheCopy)

class FileOperationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aMoveKeepsTheOriginalUnlessTheCopyIsTheSame_data();
    void aMoveKeepsTheOriginalUnlessTheCopyIsTheSame();
};

void FileOperationsTest::aMoveKeepsTheOriginalUnlessTheCopyIsTheSame_data() {
    QTest::addColumn<ToTheCopy>("toTheCopy");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<QByteArray>("original");
    const QByteArray bytes("Apple pie;Baking;Grandma's book;12");
    QByteArray changed = bytes;
    changed[3] = 'X';
    QTest::newRow("the same: the original goes")
        << ToTheCopy::Nothing << QString() << bytes << QByteArray("<missing>");
    QTest::newRow("one byte changed, same size: both kept")
        << ToTheCopy::OneByteChanged << "the copy differs from the original; both are kept"
        << changed << bytes;
    QTest::newRow("cut short: both kept")
        << ToTheCopy::CutShort << "the copy differs from the original; both are kept"
        << bytes.left(10) << bytes;
}

void FileOperationsTest::aMoveKeepsTheOriginalUnlessTheCopyIsTheSame() {
    QFETCH(ToTheCopy, toTheCopy);
    QFETCH(QString, said);
    QFETCH(QByteArray, copy);
    QFETCH(QByteArray, original);
    QTemporaryDir dir;
    SmallVolume stick(dir.filePath(QStringLiteral("stick")), "1m");
    if (!stick.mounted) QSKIP("cannot mount a small file system here (needs root)");
    const QString source = dir.filePath(QStringLiteral("recipes.oqx"));
    const QString target = stick.path + QStringLiteral("/recipes.oqx");
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Apple pie;Baking;Grandma's book;12");
    }
    const auto spoilTheCopy = [&] {
        if (toTheCopy == ToTheCopy::Nothing) return;
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (toTheCopy == ToTheCopy::OneByteChanged) {
            file.seek(3);
            file.write("X");
        } else {
            file.resize(10);
        }
    };

    const Outcome moved = moveFile(source, target, false, spoilTheCopy);

    QCOMPARE(moved.words(), said);
    QCOMPARE(bool(moved), said.isEmpty());
    QCOMPARE(contentAt(target), copy);
    QCOMPARE(contentAt(source), original);
}

QTEST_MAIN(FileOperationsTest)
#include "tst_fileoperations.moc"
