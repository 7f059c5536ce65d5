// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user folder the menu's launcher asks for: the same one scripts/run works in,
// filled with the sample index the first time.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/CommandLine.h"

using namespace quorvel;

// Checks how the user folder is chosen and prepared and how arguments are taken, first by calling
// the functions directly and at the end by running the built program. For the table tests, Qt Test
// calls the _data slot and then runs the slot of the same name once for each row. Folders are made
// inside a QTemporaryDir, so a run leaves the user's own data alone. In the status columns -1
// stands for an empty optional, which means that the program goes on to start.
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
    void highContrastOnRequest_data();
    void highContrastOnRequest();
    void relativeFileBeforeTheUserFolder();
    void wrongArgumentsAreToldBeforeADisplayIsNeeded_data();
    void wrongArgumentsAreToldBeforeADisplayIsNeeded();
    void theProgramWithoutADisplayTellsAWrongArgument();
};

// The rows go down the order of precedence. QUORVEL_HOME is used as it stands, while the two data
// folders get /quorvel added. An empty cell means that the variable is not set at all.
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
    // Built up from nothing, so variables set on the machine running the test cannot change the
    // result.
    QProcessEnvironment environment;
    environment.insert("HOME", "/home/ann");
    if (!quorvelHome.isEmpty()) environment.insert("QUORVEL_HOME", quorvelHome);
    if (!dataHome.isEmpty()) environment.insert("XDG_DATA_HOME", dataHome);
    // The qualified name is needed: inside the class, userFolder alone would find the test slot.
    QCOMPARE(quorvel::userFolder(environment), folder);
}

// scripts/run spells the rule in shell; both must name the same folder.
void TestCommandLine::sameFolderAsTheRunScript() {
    QFile script(QStringLiteral(QUORVEL_SOURCE_DIR "/scripts/run"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QByteArray text = script.readAll();
    // This compares the spelling, not the behaviour, so rewording that line in the script fails
    // the test even if it still names the same folder. In shell, :- falls through for an empty
    // variable as well as for an unset one.
    QVERIFY(text.contains(
        R"(work_dir="${QUORVEL_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/quorvel}")"));
}

namespace {

// The marker keeps a file that cannot be opened apart from one that is there but empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The file is closed when this returns, so the bytes are on disk before the code under test reads
// them.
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
    // A missing sample is no failure: the folder is still made and the call succeeds, only without
    // an index.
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

    // The sample's path is passed even in the row where no such file exists, and success is
    // expected there too.
    QVERIFY(prepareUserFolder(folder, sample));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(contents(index), indexAfter);
    if (indexAfter != "(missing)") {
        // QFile::copy carries permissions over, so a bare copy of the read-only sample would fail
        // here.
        QVERIFY(QFileInfo(index).isWritable());  // Write must be able to replace it
        // Hidden files are listed too, so a temporary file left behind by the preparation would
        // show up.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Quorvel.oqx"});
    }
}

// A file where the folder should be: the program says it cannot work there.
void TestCommandLine::folderThatCannotBeMade() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(writeFile(root.filePath(QStringLiteral("data")), "not a folder"));
    // The missing sample is not what makes this fail, since preparedFolder expects success without
    // one. The cause is that data is a file, so no folder can be made below it.
    QVERIFY(!prepareUserFolder(root.filePath(QStringLiteral("data/quorvel")),
                               root.filePath(QStringLiteral("none.oqx"))));
}

void TestCommandLine::indexFileGiven_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");    // -1: the program starts
    QTest::addColumn<QString>("file");  // relative to the current folder; empty: none
    QTest::newRow("none") << QStringList{} << -1 << QString();
    QTest::newRow("a relative name") << QStringList{"soups.oqx"} << -1 << "soups.oqx";
    // The expected path has no .. step in it, so the name must come back tidied as well as
    // absolute.
    QTest::newRow("a name in a folder") << QStringList{"old/../cakes.oqx"} << -1 << "cakes.oqx";
    QTest::newRow("an absolute name") << QStringList{"/srv/a.oqx"} << -1 << "/srv/a.oqx";
    // After -- a leading dash no longer marks an option, so this is taken as a file name.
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
    // Rows that are refused must leave indexFile empty as well as setting a status. The others are
    // compared with the absolute path below the test's own current folder.
    QCOMPARE(request.indexFile,
             file.isEmpty() ? QString() : QDir::current().absoluteFilePath(file));
}

void TestCommandLine::highContrastOnRequest_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("not asked") << QStringList{"cakes.oqx"} << false;
    QTest::newRow("asked") << QStringList{"--high-contrast"} << true;
    QTest::newRow("asked, with a file") << QStringList{"cakes.oqx", "--high-contrast"} << true;
    // The same word is an option before -- and a file name after it, so the flag must stay off
    // here.
    QTest::newRow("after --: a file of that name") << QStringList{"--", "--high-contrast"} << false;
}

void TestCommandLine::highContrastOnRequest() {
    QFETCH(QStringList, args);
    QFETCH(bool, highContrast);
    const StartRequest request =
        takeCommandLine(QStringList{"quorvel"} + args, QStringLiteral("/nowhere/"));
    // An empty status means that the arguments were accepted and the program would start.
    QVERIFY(!request.exitStatus);
    QCOMPARE(request.highContrast, highContrast);
}

// --user-folder changes the current folder; a relative FILE still names the file it named.
void TestCommandLine::relativeFileBeforeTheUserFolder() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString before = QDir::currentPath();
    // takeCommandLine is given no environment, so the variable has to be set in the test's own
    // process.
    qputenv("QUORVEL_HOME", root.filePath(QStringLiteral("home")).toUtf8());
    const StartRequest request = takeCommandLine(
        QStringList{"quorvel", "--user-folder", "cakes.oqx"}, root.filePath(QStringLiteral("x/")));
    const QString after = QDir::currentPath();
    // Put back before the checks: a failing QVERIFY or QCOMPARE returns at once and would leave
    // later tests in a folder that is about to be removed.
    QDir::setCurrent(before);
    qunsetenv("QUORVEL_HOME");
    QVERIFY(!request.exitStatus);
    // The current folder is reported with symbolic links resolved, so the expected path is
    // resolved too. canonicalPath is empty for a folder that does not exist, so this also shows
    // that the folder was made.
    QCOMPARE(after, QDir(root.filePath(QStringLiteral("home"))).canonicalPath());
    QCOMPARE(request.indexFile, QDir(before).absoluteFilePath(QStringLiteral("cakes.oqx")));
}

void TestCommandLine::wrongArgumentsAreToldBeforeADisplayIsNeeded_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");  // -1: the program goes on to start
    QTest::newRow("unknown") << QStringList{"--bogus"} << 2;
    QTest::newRow("an empty word") << QStringList{""} << 2;
    QTest::newRow("two files") << QStringList{"a.oqx", "b.oqx"} << 2;
    QTest::newRow("unknown after --, empty") << QStringList{"--", ""} << 2;
    QTest::newRow("a file") << QStringList{"recipes.oqx"} << -1;
    QTest::newRow("a file after --") << QStringList{"--", "-odd.oqx"} << -1;
    QTest::newRow("unknown after ours") << QStringList{"--user-folder", "-x"} << 2;
    QTest::newRow("unknown after Qt's") << QStringList{"-style", "fusion", "--bogus"} << 2;
    // Help is answered with status 0 even though an unknown argument stands before it.
    QTest::newRow("help wins") << QStringList{"--bogus", "--help"} << 0;
    QTest::newRow("none") << QStringList{} << -1;
    QTest::newRow("ours") << QStringList{"--user-folder"} << -1;
    QTest::newRow("all of ours") << QStringList{"--high-contrast", "--user-folder", "cakes.oqx"}
                                 << -1;
    // Covers three forms of Qt's own options: the value as the next word, the value joined with =,
    // and no value at all. None of them may be reported as unknown.
    QTest::newRow("Qt's, with their values")
        << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "--user-folder"}
        << -1;
}

void TestCommandLine::wrongArgumentsAreToldBeforeADisplayIsNeeded() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    // bytes owns the characters that argv points to, so it has to live until the call is over. The
    // closing null is not counted: for --bogus the count is 2 and argv has 3 entries.
    QList<QByteArray> bytes{"quorvel"};
    for (const QString& argument : arguments) bytes.append(argument.toUtf8());
    QList<char*> argv;
    for (QByteArray& argument : bytes) argv.append(argument.data());
    argv.append(nullptr);
    const std::optional<int> answered = answerInfoOption(int(bytes.size()), argv.data());
    QCOMPARE(answered.value_or(-1), status);
}

// From a shell with no display: the usage and status 2, not an abort.
void TestCommandLine::theProgramWithoutADisplayTellsAWrongArgument() {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these gone, Qt has neither a display to connect to nor a platform chosen for it, so
    // starting the user interface would fail.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(QUORVEL_PROGRAM), {QStringLiteral("--bogus")});
    QVERIFY2(program.waitForFinished(10000), "the program did not end within 10 s");
    // Checked before the code, because an exit code means something only after a normal exit; an
    // abort would count as a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QByteArray said = program.readAllStandardError();
    QVERIFY2(said.startsWith("quorvel: unknown argument '--bogus'\nusage: quorvel"),
             said.constData());
}

// Runs under a QCoreApplication, so the tests themselves need no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
