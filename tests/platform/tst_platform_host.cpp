// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt host: memory, current directory, terminals, the help viewer; and the printer when
// none is set up.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "platform/qt/HelpViewerWindow.h"
#include "platform/qt/QtHost.h"

using namespace quorvel;

namespace {

// Two help pages, the first linking to the second.
struct HelpPages {
    QTemporaryDir directory;
    QString first = directory.filePath(QStringLiteral("QUORVEL.HLP"));
    QString second = directory.filePath(QStringLiteral("topic.html"));
    HelpPages() {
        write(first,
              "<html><head><title>Quorvel Help</title></head><body>"
              "<p>Contents</p><a href=\"topic.html\">Topic</a>"
              "<p>Sorting the index</p></body></html>");
        write(second, "<html><body><p>The topic</p></body></html>");
    }
    static void write(const QString& path, const char* html) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html);
    }
};

QAbstractButton* helpButton(HelpViewerWindow* viewer, const char* name) {
    return viewer->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

}  // namespace

class TestQtHost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freeMemoryIsReadFromMeminfo_data();
    void freeMemoryIsReadFromMeminfo();
    void freeMemoryIsAlwaysAFigure();
    void currentDirectoryEndsWithASeparator();
    void terminalVariableIsOneProgramName();

    void helpOpensTheFileAtItsContentsInOneViewer();
    void helpOnHelpIsTheBuiltInPage();
    void helpViewerGoesBackForwardAndHome();
    void helpViewerFindsWordsAndWraps();
};

void TestQtHost::freeMemoryIsReadFromMeminfo_data() {
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<qint64>("bytes");  // -1: none
    QTest::newRow("usual") << QByteArray(
                                  "MemTotal:       16314796 kB\n"
                                  "MemFree:         1012345 kB\n"
                                  "MemAvailable:    8123456 kB\n")
                           << qint64(8123456) * 1024;
    QTest::newRow("first line") << QByteArray("MemAvailable: 4 kB\nMemFree: 9 kB\n")
                                << qint64(4096);
    QTest::newRow("more than 2 GiB")
        << QByteArray("MemAvailable: 3145728 kB\n") << qint64(3221225472);
    QTest::newRow("missing, old kernel")
        << QByteArray("MemTotal: 100 kB\nMemFree: 50 kB\n") << qint64(-1);
    QTest::newRow("no unit") << QByteArray("MemAvailable: 4096\n") << qint64(-1);
    QTest::newRow("not a number") << QByteArray("MemAvailable: lots kB\n") << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
}

void TestQtHost::freeMemoryIsReadFromMeminfo() {
    QFETCH(QByteArray, meminfo);
    QFETCH(qint64, bytes);
    QCOMPARE(memAvailableBytes(meminfo).value_or(-1), bytes);
}

void TestQtHost::freeMemoryIsAlwaysAFigure() {
    QtHost host;
    QVERIFY(host.freeMemoryBytes() > 0);
}

void TestQtHost::currentDirectoryEndsWithASeparator() {
    QtHost host;
    const QString before = QDir::currentPath();
    QTemporaryDir directory;
    QVERIFY(host.setCurrentDirectory(directory.path()));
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
    QCOMPARE(terminalCandidates(QStringLiteral("xterm -e rm -rf ~")),
             QStringList{QStringLiteral("xterm -e rm -rf ~")} + fallbacks);
}

void TestQtHost::helpOpensTheFileAtItsContentsInOneViewer() {
    HelpPages pages;
    QtHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->windowModality(), Qt::NonModal);
    QCOMPARE(viewer->objectName(), QStringLiteral("helpViewer"));
    QVERIFY(!viewer->accessibleName().isEmpty());
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(pages.first));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("Contents")));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Quorvel Help"));

    viewer->browser()->setSource(QUrl::fromLocalFile(pages.second));
    viewer->close();
    host.openHelp(pages.first, true);
    QCOMPARE(host.helpViewer(), viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(pages.first));
    QCOMPARE(viewer->browser()->verticalScrollBar()->value(), 0);
}

void TestQtHost::helpOnHelpIsTheBuiltInPage() {
    HelpPages pages;
    QtHost host;
    host.openHelp(pages.first, false);
    QCOMPARE(host.helpViewer()->browser()->source(), HelpViewerWindow::usingHelpPage());
    QVERIFY(host.helpViewer()->browser()->toPlainText().contains(QStringLiteral("Using Help")));
}

void TestQtHost::helpViewerGoesBackForwardAndHome() {
    HelpPages pages;
    QtHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    QTextBrowser* browser = viewer->browser();
    QAbstractButton* back = helpButton(viewer, "helpBack");
    QAbstractButton* forward = helpButton(viewer, "helpForward");
    QAbstractButton* home = helpButton(viewer, "helpHome");
    QVERIFY(back && forward && home && helpButton(viewer, "helpClose"));
    QVERIFY(!back->isEnabled());

    // Follow the link the way Enter on it does.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(browser->source(), QUrl::fromLocalFile(pages.second));
    QVERIFY(back->isEnabled());

    back->click();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(pages.first));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(pages.second));
    home->click();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(pages.first));

    helpButton(viewer, "helpClose")->click();
    QVERIFY(!viewer->isVisible());
}

void TestQtHost::helpViewerFindsWordsAndWraps() {
    HelpPages pages;
    QtHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    auto* find = viewer->findChild<QLineEdit*>(QStringLiteral("helpFind"));
    QVERIFY(find);
    find->setText(QStringLiteral("SORTING"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(viewer->browser()->textCursor().selectedText(), QStringLiteral("Sorting"));
    QVERIFY(viewer->findNext(QStringLiteral("sorting")));  // past the end: from the top again
    QCOMPARE(viewer->browser()->textCursor().selectedText(), QStringLiteral("Sorting"));
    QVERIFY(!viewer->findNext(QStringLiteral("nowhere")));
}

QTEST_MAIN(TestQtHost)
#include "tst_platform_host.moc"
