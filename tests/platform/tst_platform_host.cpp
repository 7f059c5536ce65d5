// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt host: memory, current directory, terminals.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "platform/qt/QtHost.h"

using namespace quorvel;

namespace {

// The machine alone: the help viewer is the shell's.
class MachineHost final : public QtHost {
public:
    void openHelp(const QString&, bool) override {}
};

}  // namespace

// The parsers memAvailableBytes and terminalCandidates are fed plain strings, so their results do
// not depend on the machine; the tests that need a live host build a MachineHost of their own.
class TestQtHost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freeMemoryIsReadFromMeminfo_data();
    void freeMemoryIsReadFromMeminfo();
    void freeMemoryIsAlwaysAFigure();
    void currentDirectoryEndsWithASeparator();
    void terminalVariableIsOneProgramName();
};

void TestQtHost::freeMemoryIsReadFromMeminfo_data() {
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<qint64>("bytes");  // -1: none
    // MemAvailable counts, not MemFree or MemTotal: 8123456 kB times 1024 is 8318418944 bytes.
    QTest::newRow("usual") << QByteArray(
                                  "MemTotal:       16314796 kB\n"
                                  "MemFree:         1012345 kB\n"
                                  "MemAvailable:    8123456 kB\n")
                           << qint64(8123456) * 1024;
    // The key must also be found with no line break before it; 4 kB gives 4096, and the 9 kB of
    // MemFree stay out of it.
    QTest::newRow("first line") << QByteArray("MemAvailable: 4 kB\nMemFree: 9 kB\n")
                                << qint64(4096);
    // 3145728 * 1024 is 3221225472, above the 2147483647 a signed 32-bit int can hold, so the
    // product has to be formed in 64 bits.
    QTest::newRow("more than 2 GiB")
        << QByteArray("MemAvailable: 3145728 kB\n") << qint64(3221225472);
    // MemFree is no substitute: without MemAvailable there is no figure.
    QTest::newRow("missing, old kernel")
        << QByteArray("MemTotal: 100 kB\nMemFree: 50 kB\n") << qint64(-1);
    // A number without kB is refused rather than read as bytes.
    QTest::newRow("no unit") << QByteArray("MemAvailable: 4096\n") << qint64(-1);
    QTest::newRow("not a number") << QByteArray("MemAvailable: lots kB\n") << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
}

void TestQtHost::freeMemoryIsReadFromMeminfo() {
    QFETCH(QByteArray, meminfo);
    QFETCH(qint64, bytes);
    // An empty optional becomes the table's -1, which stays distinct from a real figure of 0.
    QCOMPARE(memAvailableBytes(meminfo).value_or(-1), bytes);
}

void TestQtHost::freeMemoryIsAlwaysAFigure() {
    MachineHost host;
    QVERIFY(host.freeMemoryBytes() > 0);
}

void TestQtHost::currentDirectoryEndsWithASeparator() {
    MachineHost host;
    // The current directory belongs to the whole process, so it is kept here and put back by the
    // last step.
    const QString before = QDir::currentPath();
    QTemporaryDir directory;
    QVERIFY(host.setCurrentDirectory(directory.path()));
    // The temporary path may run through a symbolic link, while the host reports the resolved
    // folder; hence canonicalPath.
    QCOMPARE(host.currentDirectory(),
             QDir::toNativeSeparators(QDir(directory.path()).canonicalPath()) + QDir::separator());
    QVERIFY(!host.setCurrentDirectory(directory.filePath(QStringLiteral("missing"))));
    QVERIFY(host.setCurrentDirectory(QDir::rootPath()));
    QCOMPARE(host.currentDirectory(), QDir::toNativeSeparators(QDir::rootPath()));  // no doubling
    QVERIFY(host.setCurrentDirectory(before));
}

void TestQtHost::terminalVariableIsOneProgramName() {
    const QStringList fallbacks{QStringLiteral("x-terminal-emulator"),
                                QStringLiteral("gnome-terminal"), QStringLiteral("konsole"),
                                QStringLiteral("xfce4-terminal"), QStringLiteral("xterm")};
    QCOMPARE(terminalCandidates(QString()), fallbacks);
    QCOMPARE(terminalCandidates(QStringLiteral("  ")), fallbacks);
    // The blanks do not split the value: it stays one entry, tried ahead of the fallbacks.
    QCOMPARE(terminalCandidates(QStringLiteral("xterm -e rm -rf ~")),
             QStringList{QStringLiteral("xterm -e rm -rf ~")} + fallbacks);
}

QTEST_MAIN(TestQtHost)
#include "tst_platform_host.moc"
