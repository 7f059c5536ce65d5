// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer, as the program's host opens it: one window, its pages, its buttons, Find.

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "platform/qt/Announcer.h"
#include "shell/widgets/DesktopHost.h"
#include "shell/widgets/HelpViewerWindow.h"

using namespace quorvel;

namespace {

// Two help pages, the first linking to the second.
struct HelpPages {
    // Must stay the first member: the two paths below are initialised from it, in order of
    // declaration. The folder and its pages are removed when the struct goes.
    QTemporaryDir directory;
    QString first = directory.filePath(QStringLiteral("QUORVEL.HLP"));
    QString second = directory.filePath(QStringLiteral("topic.html"));
    HelpPages() {
        // The title is what the viewer's window title is compared with. The link is relative, so
        // it resolves to topic.html beside this page.
        write(first,
              "<html><head><title>Quorvel Help</title></head><body>"
              "<p>Contents</p><a href=\"topic.html\">Topic</a>"
              "<p>Sorting the index</p></body></html>");
        write(second, "<html><body><p>The topic</p></body></html>");
    }
    // A failed QVERIFY leaves this function but not the constructor that called it; the test is
    // marked as failed and still runs on.
    static void write(const QString& path, const char* html) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html);
    }
};

// Searches the viewer's whole tree of children by object name and gives null when there is no such
// button, so callers check before they click.
QAbstractButton* helpButton(HelpViewerWindow* viewer, const char* name) {
    return viewer->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

}  // namespace

// The tests make their own pages and host, so no history or open viewer carries over. The pages
// are declared before the host and therefore outlive it.
class TestHelpViewer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpOpensTheFileAtItsContentsInOneViewer();
    void helpOnHelpIsTheBuiltInPage();
    void helpViewerGoesBackForwardAndHome();
    void helpViewerFindsWordsAndWraps();
    void helpViewerSaysTheLinkTabMovesTo();
};

void TestHelpViewer::helpOpensTheFileAtItsContentsInOneViewer() {
    HelpPages pages;
    DesktopHost host;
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

    // Leaves the contents page and closes the window, so that the second openHelp has both to
    // undo. It must show the same viewer again, which means closing hides the window without
    // deleting it, and return to the top of the contents.
    viewer->browser()->setSource(QUrl::fromLocalFile(pages.second));
    viewer->close();
    host.openHelp(pages.first, true);
    QCOMPARE(host.helpViewer(), viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(pages.first));
    QCOMPARE(viewer->browser()->verticalScrollBar()->value(), 0);
}

// With false as the second argument the path given is not shown; the viewer goes to its built-in
// page instead.
void TestHelpViewer::helpOnHelpIsTheBuiltInPage() {
    HelpPages pages;
    DesktopHost host;
    host.openHelp(pages.first, false);
    QCOMPARE(host.helpViewer()->browser()->source(), HelpViewerWindow::usingHelpPage());
    QVERIFY(host.helpViewer()->browser()->toPlainText().contains(QStringLiteral("Using Help")));
}

void TestHelpViewer::helpViewerGoesBackForwardAndHome() {
    HelpPages pages;
    DesktopHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    QTextBrowser* browser = viewer->browser();
    QAbstractButton* back = helpButton(viewer, "helpBack");
    QAbstractButton* forward = helpButton(viewer, "helpForward");
    QAbstractButton* home = helpButton(viewer, "helpHome");
    QVERIFY(back && forward && home && helpButton(viewer, "helpClose"));
    // Opening the first page must leave nothing to go back to.
    QVERIFY(!back->isEnabled());

    // Follow the link the way Enter on it does.
    QTest::keyClick(browser, Qt::Key_Tab);
    // Tab has put the focus on the page's one link, and Return follows it, which adds the history
    // entry that Back needs.
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(browser->source(), QUrl::fromLocalFile(pages.second));
    QVERIFY(back->isEnabled());

    back->click();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(pages.first));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(pages.second));
    // Home is pressed on the second page, so the change of source shows that it leads to the
    // contents file.
    home->click();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(pages.first));

    helpButton(viewer, "helpClose")->click();
    QVERIFY(!viewer->isVisible());
}

void TestHelpViewer::helpViewerFindsWordsAndWraps() {
    HelpPages pages;
    DesktopHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    auto* find = viewer->findChild<QLineEdit*>(QStringLiteral("helpFind"));
    QVERIFY(find);
    // Capitals on purpose: the search ignores case, and the selection shows the page's own
    // spelling.
    find->setText(QStringLiteral("SORTING"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(viewer->browser()->textCursor().selectedText(), QStringLiteral("Sorting"));
    QVERIFY(viewer->findNext(QStringLiteral("sorting")));  // past the end: from the top again
    QCOMPARE(viewer->browser()->textCursor().selectedText(), QStringLiteral("Sorting"));
    // A word that is nowhere on the page must end in false after the wrap, not in an endless
    // search.
    QVERIFY(!viewer->findNext(QStringLiteral("nowhere")));
}

void TestHelpViewer::helpViewerSaysTheLinkTabMovesTo() {
    HelpPages pages;
    DesktopHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    auto* announcer = viewer->findChild<Announcer*>();
    QVERIFY(announcer);
    // The spy starts after the viewer is open, so anything said while opening is not counted.
    QSignalSpy said(announcer, &Announcer::said);
    QCOMPARE(QAccessible::queryAccessibleInterface(viewer)->role(), QAccessible::Window);

    QTest::keyClick(viewer->browser(), Qt::Key_Tab);
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Topic, link"));

    // A word found is no link.
    QVERIFY(viewer->findNext(QStringLiteral("sorting")));
    // Finding a word moves the text cursor just as Tab does, yet the count stays at the one
    // announcement from the link.
    QCOMPARE(said.size(), 1);
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
