// SPDX-License-Identifier: GPL-3.0-or-later
// oqx rename: a Category or Source renamed wherever it is OLD, letter case and trailing
// blanks aside; the repeats it makes named; in place only when every file can take it.

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include "OqxInProcess.h"
#include "OqxShelfFixture.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

// Runs oqx rename on small index files and compares what it prints, its exit status and the bytes
// left on disk. Several items below come in pairs, before and after the rename, so that expected
// files are built the same way as the inputs. Each test makes its ShelfDir first, puts files under
// relative names and then runs the command. Status 0 is expected when the work is done, 1 when
// nothing matched, a file was corrupted or some were skipped, and 2 when a file is missing or
// cannot be replaced.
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

// QTest runs the private slots in the order declared and calls X_data before X to fill the rows X
// is run with, so the two names have to agree.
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
    void walkedFolderLinksAreNotFollowedForWriting();
    void anotherUsersFileInASharedFolderIsSkipped();
    void afterAFullDiskTheSameCommandRunsAgain();
};

// words holds what follows rename on the command line: the field, OLD and NEW. An empty renamed
// list stands for no output file at all.
void TestOqxRename::renamesOneFile_data() {
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QList<QByteArray>>("renamed");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    const QList<QByteArray> soups{Leek, Fish, Pumpkin, Stew, MarkedLeek};
    // Three of the five are renamed: Leek, Fish and the marked Leek, which keeps its mark. The
    // blank before Soups makes Pumpkin's another Category, and "Soups and stews" only begins with
    // OLD; the whole field has to match.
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
    // Soup is the beginning of "Soups and stews" but not the whole Category, so nothing matches.
    // That is status 1, and out.oqx must not appear.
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
    // The extension in capitals is found by -r as well, and the backup name replaces it: b.OQX is
    // kept as b.bak.
    ShelfDir::put(u"shelf/sub/b.OQX"_s, indexBytes({Fish}));
    ShelfDir::put(u"shelf/c.oqx"_s, indexBytes({Pie}));
    // A backup from before gives way to the new one: further down, b.bak has to hold what b.OQX
    // held before this rename.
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

// problem is a keyword that the test turns into files. It has to be spelled the same in both
// places, because an unknown word would set up three good files.
void TestOqxRename::inPlaceWritesNothingUnlessEveryFileCanTakeIt_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    // The same refusal is expected whoever runs the test. Root could write to the file in spite of
    // its mode, so the mode itself has to count.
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
    // The folder stops the last file's backup: checked first, the first file stays as it is.
    QTest::newRow("the last file's backup name is a folder")
        << u"backup folder"_s
        << "oqx: c.oqx: its backup c.bak is a folder or no file\noqx: nothing written\n"_ba << 2;
    // The third file is itself named c.bak. Its backup name is then its own name, and the old
    // content and the renamed file cannot both have it.
    QTest::newRow("one file's backup name is another file")
        << u"backup"_s
        << "oqx: c.bak: its backup c.bak would be one of the files, or the backup of another\n"
           "oqx: nothing written\n"_ba
        << 2;
}

// a.oqx comes first and has nothing wrong with it, so a command that checked and wrote file by
// file would have renamed it before it met the problem. That a.oqx keeps its bytes and gets no
// a.bak shows that the checks come before the first write.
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
    if (problem == u"backup folder"_s) ShelfDir::put(u"c.bak/inside"_s, "kept");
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
    // The same folder spelled in another way: compared as text, ./x.bak and x.bak differ, so the
    // clash is found only when the paths are resolved.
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
    // Needs a file system that tells letter case apart; elsewhere this would overwrite x.oqx and
    // leave one file.
    ShelfDir::put(u"x.OQX"_s, upper);
    ShelfDir::put(u"sub/keep"_s, "");  // sub/ exists
    if (olderBackup) ShelfDir::put(u"x.bak"_s, "an older backup");
    const Outcome result = run(
        {u"rename"_s, u"category"_s, u"Soups"_s, u"Broths"_s, u"x.oqx"_s, second, u"--in-place"_s});
    // The backup is named with the folder part as typed: in sub/../x.OQX the last slash is at 6,
    // left(7) gives sub/../ and the message says sub/../x.bak. For plain x.OQX lastIndexOf gives
    // -1, left(0) is empty and the message says x.bak.
    QCOMPARE(result.err, "oqx: " + second.toUtf8() + ": its backup " +
                             second.left(second.lastIndexOf(u'/') + 1).toUtf8() +
                             "x.bak would be one of the files, or the backup of another\n"
                             "oqx: nothing written\n");
    QCOMPARE(result.status, 2);
    QCOMPARE(readAll(u"x.oqx"_s), lower);
    QCOMPARE(readAll(u"x.OQX"_s), upper);
    QCOMPARE(readAll(u"x.bak"_s), olderBackup ? "an older backup"_ba : QByteArray());
}

// With neither -o nor --in-place the index itself goes to standard output, so the count moves to
// the error stream; among the items it would spoil the index for whatever reads it.
void TestOqxRename::toStandardOutput() {
    ShelfDir dir;
    ShelfDir::put(u"in.oqx"_s, indexBytes({Leek, Pie}));
    const Outcome result = run({u"rename"_s, u"category"_s, u"soups"_s, u"Broths"_s, u"in.oqx"_s});
    QCOMPARE(result.out, indexBytes({LeekBroth, Pie}));
    QCOMPARE(result.err, "Renamed 1 item\n"_ba);
    QCOMPARE(result.status, 0);
}

// Links another user planted in a shared folder: the file or folder they lead to is named
// and skipped, not rewritten, and no backup is left beside the link; the rest is renamed.
void TestOqxRename::walkedFolderLinksAreNotFollowedForWriting() {
    ShelfDir dir;
    const QByteArray mine = indexBytes({Leek});
    ShelfDir::put(u"private/mine.oqx"_s, mine);
    ShelfDir::put(u"private/deeper/kept.oqx"_s, mine);
    ShelfDir::put(u"shared/ours.oqx"_s, indexBytes({Fish}));
    QCOMPARE(::symlink("../private/mine.oqx", "shared/evil.oqx"), 0);
    QCOMPARE(::symlink("../private/deeper", "shared/sub"), 0);

    const Outcome result = run({u"rename"_s, u"-r"_s, u"category"_s, u"Soups"_s, u"Broths"_s,
                                u"shared"_s, u"--in-place"_s});

    QCOMPARE(result.err,
             "oqx: shared/evil.oqx: reached through the link shared/evil.oqx, which is not "
             "followed for writing; skipped\n"
             "oqx: shared/sub/kept.oqx: reached through the link shared/sub, which is not "
             "followed for writing; skipped\n"_ba);
    QCOMPARE(result.out,
             "shared/ours.oqx: renamed 1 item, the old file kept as shared/ours.bak\n"_ba);
    QCOMPARE(result.status, 1);
    QCOMPARE(readAll(u"private/mine.oqx"_s), mine);
    QCOMPARE(readAll(u"shared/ours.oqx"_s), indexBytes({FishBroth}));
    // The list is exact: evil.oqx is still there, and ours.bak is the one backup. QDir::System
    // adds entries such as dangling links, so a leftover of that kind would show too; sub leads to
    // a folder and is not listed.
    QCOMPARE(QDir(u"shared"_s).entryList(QDir::Files | QDir::System),
             (QStringList{u"evil.oqx"_s, u"ours.bak"_s, u"ours.oqx"_s}));
    QCOMPARE(readAll(u"private/deeper/kept.oqx"_s), mine);
    QVERIFY(!QFile::exists(u"private/mine.bak"_s));
    QVERIFY(!QFile::exists(u"private/deeper/kept.bak"_s));
}

// Root renaming across a folder others may write: a file that belongs to another user
// there may have been put in place to be written; it is named and skipped.
void TestOqxRename::anotherUsersFileInASharedFolderIsSkipped() {
    if (::geteuid() != 0) QSKIP("giving a file to another user needs root");
    ShelfDir dir;
    const QByteArray theirs = indexBytes({Leek});
    ShelfDir::put(u"shared/theirs.oqx"_s, theirs);
    ShelfDir::put(u"shared/mine.oqx"_s, indexBytes({Fish}));
    // Write for all makes this a shared folder; the sticky bit keeps users from removing each
    // other's files but not from adding their own.
    QCOMPARE(::chmod("shared", 01777), 0);
    QCOMPARE(::chown("shared/theirs.oqx", 65534, 65534), 0);

    const Outcome result = run({u"rename"_s, u"-r"_s, u"category"_s, u"Soups"_s, u"Broths"_s,
                                u"shared"_s, u"--in-place"_s});

    QCOMPARE(result.err,
             "oqx: shared/theirs.oqx: another user's file in a folder others may write; "
             "skipped\n"_ba);
    QCOMPARE(result.status, 1);
    QCOMPARE(readAll(u"shared/theirs.oqx"_s), theirs);
    QCOMPARE(readAll(u"shared/mine.oqx"_s), indexBytes({FishBroth}));
    QVERIFY(!QFile::exists(u"shared/theirs.bak"_s));
}

// A disk that fills up part way: the files written so far are named, the one that failed
// keeps its content and gets no backup (a hard link left there would be taken for one of
// the files), and once there is room the same command finishes the work.
void TestOqxRename::afterAFullDiskTheSameCommandRunsAgain() {
    ShelfDir dir;
    QVERIFY(QDir().mkdir(u"small"_s));
    if (::mount("tmpfs", "small", "tmpfs", 0, "size=64k") != 0)
        QSKIP("cannot mount a small file system here (needs root)");
    // Declared after dir and so run before dir is destroyed, on every return from here on, a
    // failed QCOMPARE included; otherwise the mount would outlive the test.
    const auto unmount = qScopeGuard([] { ::umount("small"); });
    ShelfDir::put(u"small/a.oqx"_s, indexBytes({Leek}));
    QList<QByteArray> many;
    for (int n = 0; n < 200; ++n) many.append(n == 0 ? Fish : Pie);
    const QByteArray b = indexBytes(many);  // 15 KB
    ShelfDir::put(u"small/b.oqx"_s, b);
    // With 4 KB pages, a.oqx takes 4 KB, b.oqx (200 lines of 77 bytes, 15400) 16 KB and the filler
    // 40 KB, which leaves 4 KB of the 64. The new a.oqx fits into that while its old content stays
    // as the backup; for the new b.oqx there is no room. With other sizes the wrong file may fail,
    // or none.
    ShelfDir::put(u"small/filler"_s, QByteArray(40 * 1024, 'x'));
    const QStringList args{u"rename"_s,      u"category"_s,    u"Soups"_s,     u"Broths"_s,
                           u"small/a.oqx"_s, u"small/b.oqx"_s, u"--in-place"_s};

    const Outcome full = run(args);

    QCOMPARE(full.status, 2);
    QVERIFY2(full.err.startsWith("oqx: small/b.oqx: cannot be written: "), full.err.constData());
    QVERIFY2(full.err.endsWith("oqx: written before this: small/a.oqx\n"), full.err.constData());
    QCOMPARE(readAll(u"small/b.oqx"_s), b);
    QVERIFY(!QFile::exists(u"small/b.bak"_s));

    QVERIFY(QFile::remove(u"small/filler"_s));
    // a.oqx has Broths by now and no longer matches, so the second run passes over it and reports
    // b.oqx alone.
    const Outcome again = run(args);

    QCOMPARE(again.err, QByteArray());
    QCOMPARE(again.status, 0);
    QCOMPARE(again.out, "small/b.oqx: renamed 1 item, the old file kept as small/b.bak\n"_ba);
    QCOMPARE(readAll(u"small/b.bak"_s), b);
    QCOMPARE(readAll(u"small/a.oqx"_s), indexBytes({LeekBroth}));
}

// A main with QCoreApplication is enough, as no window is shown. The moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestOqxRename)
#include "tst_oqxrename.moc"
