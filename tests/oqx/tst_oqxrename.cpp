// SPDX-License-Identifier: GPL-3.0-or-later
// oqx rename: a Category or Source renamed wherever it is OLD, letter case and trailing
// blanks aside; the repeats it makes named; in place only when every file can take it.

#include <sys/stat.h>

#include <QFile>
#include <QTest>

#include "OqxInProcess.h"
#include "OqxShelfFixture.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray Leek = item("Leek soup", "Soups", "Saltgrass Quarterly", "40");
const QByteArray LeekBroth = item("Leek soup", "Broths", "Saltgrass Quarterly", "40");
const QByteArray Fish = item("Fish soup", "SOUPS", "Tidewick Fish Suppers", "7");
const QByteArray FishBroth = item("Fish soup", "Broths", "Tidewick Fish Suppers", "7");
// A Category with a leading blank, which the item form would not make.
const QByteArray Pumpkin =
    item("Pumpkin soup", "", "Marrowby Garden Cooking", "9").replace(29, 6, " Soups");
const QByteArray Stew = item("Lamb stew", "Soups and stews", "Saltgrass Quarterly", "41");
const QByteArray Pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
const QByteArray PieSweets = item("Apple pie", "Sweets", "Orchard Lane Almanac", "12");
const QByteArray MarkedLeek = marked(Leek);

}  // namespace

class TestOqxRename : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void renamesOneFile_data();
    void renamesOneFile();
    void renamesInPlaceWithBackups();
    void inPlaceWritesNothingUnlessEveryFileCanTakeIt_data();
    void inPlaceWritesNothingUnlessEveryFileCanTakeIt();
    void inPlaceRefusesTwoFilesWithOneBackupName_data();
    void inPlaceRefusesTwoFilesWithOneBackupName();
    void toStandardOutput();
};

void TestOqxRename::renamesOneFile_data() {
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QList<QByteArray>>("renamed");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    const QList<QByteArray> soups{Leek, Fish, Pumpkin, Stew, MarkedLeek};
    QTest::newRow("letter case and OLD's trailing blanks aside, leading blanks count")
        << soups << QStringList{u"category"_s, u"soups  "_s, u"Broths"_s}
        << QList<QByteArray>{LeekBroth, FishBroth, Pumpkin, Stew, marked(LeekBroth)}
        << "Wrote 5 items to out.oqx, renamed 3 items\n"_ba << QByteArray() << 0;
    QTest::newRow("NEW without blanks at either end, as the form takes it")
        << QList<QByteArray>{Pie} << QStringList{u"category"_s, u"DESSERTS"_s, u"  Sweets "_s}
        << QList<QByteArray>{PieSweets} << "Wrote 1 item to out.oqx, renamed 1 item\n"_ba
        << QByteArray() << 0;
    QTest::newRow("source") << QList<QByteArray>{Leek, Stew, Pie}
                            << QStringList{u"source"_s, u"saltgrass quarterly"_s, u"Saltgrass Q."_s}
                            << QList<QByteArray>{item("Leek soup", "Soups", "Saltgrass Q.", "40"),
                                                 item("Lamb stew", "Soups and stews",
                                                      "Saltgrass Q.", "41"),
                                                 Pie}
                            << "Wrote 3 items to out.oqx, renamed 2 items\n"_ba << QByteArray()
                            << 0;
    QTest::newRow("a repeat the rename makes is named")
        << QList<QByteArray>{Leek, Pie, LeekBroth}
        << QStringList{u"category"_s, u"Soups"_s, u"Broths"_s}
        << QList<QByteArray>{LeekBroth, Pie, LeekBroth}
        << "Wrote 3 items to out.oqx, renamed 1 item\n"_ba
        << "oqx: in.oqx:3: warning: repeats line 1 after the rename\n"_ba << 0;
    QTest::newRow("a repeat there before is not the rename's")
        << QList<QByteArray>{Leek, item("LEEK SOUP", "Soups", "Saltgrass Quarterly", "40")}
        << QStringList{u"category"_s, u"Soups"_s, u"Broths"_s}
        << QList<QByteArray>{LeekBroth, item("LEEK SOUP", "Broths", "Saltgrass Quarterly", "40")}
        << "Wrote 2 items to out.oqx, renamed 2 items\n"_ba << QByteArray() << 0;
    QTest::newRow("no item has OLD: nothing written")
        << QList<QByteArray>{Pie, Stew} << QStringList{u"category"_s, u"Soup"_s, u"Broths"_s}
        << QList<QByteArray>{} << QByteArray()
        << "oqx: no item has the category \"Soup\"; nothing written\n"_ba << 1;
}

void TestOqxRename::renamesOneFile() {
    QFETCH(QList<QByteArray>, items);
    QFETCH(QStringList, words);
    QFETCH(QList<QByteArray>, renamed);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    ShelfDir dir;
    ShelfDir::put(u"in.oqx"_s, indexBytes(items));
    const Outcome result =
        run(QStringList{u"rename"_s} + words + QStringList{u"in.oqx"_s, u"-o"_s, u"out.oqx"_s});
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, out);
    QCOMPARE(result.status, status);
    QCOMPARE(readAll(u"in.oqx"_s), indexBytes(items));
    QCOMPARE(QFile::exists(u"out.oqx"_s), !renamed.isEmpty());
    if (!renamed.isEmpty()) QCOMPARE(readAll(u"out.oqx"_s), indexBytes(renamed));
}

// Each file that changes is rewritten, its old content kept as NAME.bak; a file without
// the old name is left alone, backup and all.
void TestOqxRename::renamesInPlaceWithBackups() {
    ShelfDir dir;
    ShelfDir::put(u"shelf/a.oqx"_s, indexBytes({Leek, Pie}));
    ShelfDir::put(u"shelf/sub/b.OQX"_s, indexBytes({Fish}));
    ShelfDir::put(u"shelf/c.oqx"_s, indexBytes({Pie}));
    ShelfDir::put(u"shelf/sub/b.bak"_s, "an older backup");
    const Outcome result = run({u"rename"_s, u"-r"_s, u"category"_s, u"soups"_s, u"Broths"_s,
                                u"shelf"_s, u"--in-place"_s});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out,
             "shelf/a.oqx: renamed 1 item, the old file kept as shelf/a.bak\n"
             "shelf/sub/b.OQX: renamed 1 item, the old file kept as shelf/sub/b.bak\n"_ba);
    QCOMPARE(result.status, 0);
    QCOMPARE(readAll(u"shelf/a.oqx"_s), indexBytes({LeekBroth, Pie}));
    QCOMPARE(readAll(u"shelf/a.bak"_s), indexBytes({Leek, Pie}));
    QCOMPARE(readAll(u"shelf/sub/b.OQX"_s), indexBytes({FishBroth}));
    QCOMPARE(readAll(u"shelf/sub/b.bak"_s), indexBytes({Fish}));
    QCOMPARE(readAll(u"shelf/c.oqx"_s), indexBytes({Pie}));
    QVERIFY(!QFile::exists(u"shelf/c.bak"_s));
}

void TestOqxRename::inPlaceWritesNothingUnlessEveryFileCanTakeIt_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    QTest::newRow("one file read-only")
        << u"read-only"_s << "oqx: b.oqx: the file is read-only\noqx: nothing written\n"_ba << 2;
    QTest::newRow("a corrupted file in the middle")
        << u"corrupted"_s
        << "oqx: b.oqx: corrupted or not an index file: line 2 has 74 characters, not 75; not "
           "renamed\noqx: nothing written\n"_ba
        << 1;
    QTest::newRow("a file missing") << u"missing"_s
                                    << "oqx: b.oqx: there is no such file\n"
                                       "oqx: not every file could be read; nothing written\n"_ba
                                    << 2;
    QTest::newRow("one file's backup name is another file")
        << u"backup"_s
        << "oqx: c.bak: its backup c.bak would be one of the files, or the backup of another\n"
           "oqx: nothing written\n"_ba
        << 2;
}

void TestOqxRename::inPlaceWritesNothingUnlessEveryFileCanTakeIt() {
    QFETCH(QString, problem);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    ShelfDir dir;
    const QByteArray a = indexBytes({Leek});
    const QByteArray b =
        problem == u"corrupted"_s ? indexBytes({Fish, Pie.left(74)}) : indexBytes({Fish});
    const QByteArray c = indexBytes({Stew, Leek});
    ShelfDir::put(u"a.oqx"_s, a);
    if (problem != u"missing"_s) ShelfDir::put(u"b.oqx"_s, b);
    if (problem == u"read-only"_s) QCOMPARE(::chmod("b.oqx", 0444), 0);
    const QString third = problem == u"backup"_s ? u"c.bak"_s : u"c.oqx"_s;
    ShelfDir::put(third, c);
    const Outcome result = run({u"rename"_s, u"category"_s, u"Soups"_s, u"Broths"_s, u"a.oqx"_s,
                                u"b.oqx"_s, third, u"--in-place"_s});
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.status, status);
    QCOMPARE(readAll(u"a.oqx"_s), a);
    if (problem != u"missing"_s) QCOMPARE(readAll(u"b.oqx"_s), b);
    QCOMPARE(readAll(third), c);
    QVERIFY(!QFile::exists(u"a.bak"_s));
    QVERIFY(!QFile::exists(u"b.bak"_s));
}

void TestOqxRename::inPlaceRefusesTwoFilesWithOneBackupName_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("olderBackup");
    QTest::newRow("x.oqx and x.OQX") << u"x.OQX"_s << false;
    QTest::newRow("x.oqx and x.OQX, an older x.bak there") << u"x.OQX"_s << true;
    QTest::newRow("x.oqx and ./x.OQX") << u"./x.OQX"_s << false;
    QTest::newRow("x.oqx and sub/../x.OQX, an older x.bak there") << u"sub/../x.OQX"_s << true;
}

// Both would be kept as x.bak: the second backup would take the place of the first, and
// the first file's old content would be gone.
void TestOqxRename::inPlaceRefusesTwoFilesWithOneBackupName() {
    QFETCH(QString, second);
    QFETCH(bool, olderBackup);
    ShelfDir dir;
    const QByteArray lower = indexBytes({Leek}), upper = indexBytes({Fish});
    ShelfDir::put(u"x.oqx"_s, lower);
    ShelfDir::put(u"x.OQX"_s, upper);
    ShelfDir::put(u"sub/keep"_s, "");  // sub/ exists
    if (olderBackup) ShelfDir::put(u"x.bak"_s, "an older backup");
    const Outcome result = run(
        {u"rename"_s, u"category"_s, u"Soups"_s, u"Broths"_s, u"x.oqx"_s, second, u"--in-place"_s});
    QCOMPARE(result.err, "oqx: " + second.toUtf8() + ": its backup " +
                             second.left(second.lastIndexOf(u'/') + 1).toUtf8() +
                             "x.bak would be one of the files, or the backup of another\n"
                             "oqx: nothing written\n");
    QCOMPARE(result.status, 2);
    QCOMPARE(readAll(u"x.oqx"_s), lower);
    QCOMPARE(readAll(u"x.OQX"_s), upper);
    QCOMPARE(readAll(u"x.bak"_s), olderBackup ? "an older backup"_ba : QByteArray());
}

void TestOqxRename::toStandardOutput() {
    ShelfDir dir;
    ShelfDir::put(u"in.oqx"_s, indexBytes({Leek, Pie}));
    const Outcome result = run({u"rename"_s, u"category"_s, u"soups"_s, u"Broths"_s, u"in.oqx"_s});
    QCOMPARE(result.out, indexBytes({LeekBroth, Pie}));
    QCOMPARE(result.err, "Renamed 1 item\n"_ba);
    QCOMPARE(result.status, 0);
}

QTEST_GUILESS_MAIN(TestOqxRename)
#include "tst_oqxrename.moc"
