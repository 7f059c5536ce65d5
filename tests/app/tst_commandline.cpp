// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user folder the menu's launcher asks for: the same one scripts/run works in,
// filled with the sample index the first time.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/CommandLine.h"

using namespace quorvel;

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void userFolder_data();
    void userFolder();
    void sameFolderAsTheRunScript();
    void preparedFolder_data();
    void preparedFolder();
    void folderThatCannotBeMade();
    void indexFileGiven_data();
    void indexFileGiven();
    void relativeFileBeforeTheUserFolder();
};

void TestCommandLine::userFolder_data() {
    QTest::addColumn<QString>("quorvelHome");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("QUORVEL_HOME first") << "/srv/recipes"
                                        << "/x/data"
                                        << "/srv/recipes";
    QTest::newRow("XDG_DATA_HOME") << ""
                                   << "/x/data"
                                   << "/x/data/quorvel";
    QTest::newRow("neither") << ""
                             << ""
                             << "/home/ann/.local/share/quorvel";
}

void TestCommandLine::userFolder() {
    QFETCH(QString, quorvelHome);
    QFETCH(QString, dataHome);
    QFETCH(QString, folder);
    QProcessEnvironment environment;
    environment.insert("HOME", "/home/ann");
    if (!quorvelHome.isEmpty()) environment.insert("QUORVEL_HOME", quorvelHome);
    if (!dataHome.isEmpty()) environment.insert("XDG_DATA_HOME", dataHome);
    QCOMPARE(quorvel::userFolder(environment), folder);
}

// scripts/run spells the rule in shell; both must name the same folder.
void TestCommandLine::sameFolderAsTheRunScript() {
    QFile script(QStringLiteral(QUORVEL_SOURCE_DIR "/scripts/run"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QByteArray text = script.readAll();
    QVERIFY(text.contains(
        R"(work_dir="${QUORVEL_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/quorvel}")"));
}

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Only a folder made now gets the sample: a folder the user already has keeps what it
// holds, even when that is no index at all.
void TestCommandLine::preparedFolder_data() {
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QByteArray>("indexBefore");  // "-": no Quorvel.oqx in the folder
    QTest::addColumn<bool>("sampleInstalled");
    QTest::addColumn<QByteArray>("indexAfter");  // "(missing)": none
    const QByteArray sample = "Sample line\r\n";
    QTest::newRow("first start") << false << QByteArray("-") << true << sample;
    QTest::newRow("first start, no sample installed")
        << false << QByteArray("-") << false << QByteArray("(missing)");
    QTest::newRow("folder without an index")
        << true << QByteArray("-") << true << QByteArray("(missing)");
    QTest::newRow("the user's own index")
        << true << QByteArray("Own line\r\n") << true << QByteArray("Own line\r\n");
}

void TestCommandLine::preparedFolder() {
    QFETCH(bool, folderExists);
    QFETCH(QByteArray, indexBefore);
    QFETCH(bool, sampleInstalled);
    QFETCH(QByteArray, indexAfter);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString share = root.filePath(QStringLiteral("share"));
    const QString sample = share + QStringLiteral("/Quorvel.oqx");
    QVERIFY(QDir().mkpath(share));
    if (sampleInstalled) {
        QVERIFY(writeFile(sample, "Sample line\r\n"));
        // Installed files belong to root and are read-only to the user.
        QVERIFY(
            QFile::setPermissions(sample, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const QString folder = root.filePath(QStringLiteral("data/quorvel"));
    const QString index = folder + QStringLiteral("/Quorvel.oqx");
    if (folderExists) QVERIFY(QDir().mkpath(folder));
    if (indexBefore != "-") QVERIFY(writeFile(index, indexBefore));

    QVERIFY(prepareUserFolder(folder, sample));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(contents(index), indexAfter);
    if (indexAfter != "(missing)") {
        QVERIFY(QFileInfo(index).isWritable());  // Write must be able to replace it
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Quorvel.oqx"});
    }
}

// A file where the folder should be: the program says it cannot work there.
void TestCommandLine::folderThatCannotBeMade() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(writeFile(root.filePath(QStringLiteral("data")), "not a folder"));
    QVERIFY(!prepareUserFolder(root.filePath(QStringLiteral("data/quorvel")),
                               root.filePath(QStringLiteral("none.oqx"))));
}

void TestCommandLine::indexFileGiven_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");    // -1: the program starts
    QTest::addColumn<QString>("file");  // relative to the current folder; empty: none
    QTest::newRow("none") << QStringList{} << -1 << QString();
    QTest::newRow("a relative name") << QStringList{"soups.oqx"} << -1 << "soups.oqx";
    QTest::newRow("a name in a folder") << QStringList{"old/../cakes.oqx"} << -1 << "cakes.oqx";
    QTest::newRow("an absolute name") << QStringList{"/srv/a.oqx"} << -1 << "/srv/a.oqx";
    QTest::newRow("a name after --") << QStringList{"--", "-odd.oqx"} << -1 << "-odd.oqx";
    QTest::newRow("two files") << QStringList{"a.oqx", "b.oqx"} << 2 << QString();
    QTest::newRow("an unknown option") << QStringList{"--read", "a.oqx"} << 2 << QString();
    QTest::newRow("an empty name") << QStringList{""} << 2 << QString();
}

// The FILE a file manager passes: taken absolute, one at most.
void TestCommandLine::indexFileGiven() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, file);
    const StartRequest request =
        takeCommandLine(QStringList{"quorvel"} + args, QStringLiteral("/nowhere/"));
    QCOMPARE(request.exitStatus.value_or(-1), status);
    QCOMPARE(request.indexFile,
             file.isEmpty() ? QString() : QDir::current().absoluteFilePath(file));
}

// --user-folder changes the current folder; a relative FILE still names the file it named.
void TestCommandLine::relativeFileBeforeTheUserFolder() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString before = QDir::currentPath();
    qputenv("QUORVEL_HOME", root.filePath(QStringLiteral("home")).toUtf8());
    const StartRequest request = takeCommandLine(
        QStringList{"quorvel", "--user-folder", "cakes.oqx"}, root.filePath(QStringLiteral("x/")));
    const QString after = QDir::currentPath();
    QDir::setCurrent(before);
    qunsetenv("QUORVEL_HOME");
    QVERIFY(!request.exitStatus);
    QCOMPARE(after, QDir(root.filePath(QStringLiteral("home"))).canonicalPath());
    QCOMPARE(request.indexFile, QDir(before).absoluteFilePath(QStringLiteral("cakes.oqx")));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
