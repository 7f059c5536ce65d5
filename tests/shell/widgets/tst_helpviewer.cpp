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
    // declaration. The folder and its pages are deleted with the struct, so tests declare it
    // before the host, which then goes first.
    QTemporaryDir directory;
    QString first = directory.filePath(QStringLiteral("QUORVEL.HLP"));
    QString second = directory.filePath(QStringLiteral("topic.html"));
    HelpPages() {
        // The content is HTML in spite of the file's ending. The relative link finds the second
        // page because both lie in the same folder.
        write(first,
              "<html><head><title>Quorvel Help</title></head><body>"
              "<p>Contents</p><a href=\"topic.html\">Topic</a>"
              "<p>Sorting the index</p></body></html>");
        write(second, "<html><body><p>The topic</p></body></html>");
    }
    // Static and public so that a test can replace a page after construction; opening with
    // WriteOnly empties the file first. Replace a page before openHelp loads it. A failed QVERIFY
    // here records the failure but leaves only this function, not the calling test.
    static void write(const QString& path, const char* html) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html);
    }
};

// Looks a button up by its object name, so the names in the window and in these tests must match.
// The result is null if there is no such button.
QAbstractButton* helpButton(HelpViewerWindow* viewer, const char* name) {
    return viewer->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

}  // namespace

// Each test opens help through DesktopHost::openHelp and then works on the viewer the host hands
// out. The flag of openHelp chooses the page: true for the given file, false for the built-in page
// on using help. Keys are sent to the browser itself, and speech is observed through the viewer's
// Announcer child.
class TestHelpViewer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpOpensTheFileAtItsContentsInOneViewer();
    void helpOnHelpIsTheBuiltInPage();
    void helpViewerGoesBackForwardAndHome();
    void helpViewerFindsWordsAndWraps();
    void helpViewerSaysTheLinkTabMovesTo();
    void helpPageIsReadByLineAndWord();
    void followingALinkSaysWhereItLeads();
};

void TestHelpViewer::helpOpensTheFileAtItsContentsInOneViewer() {
    HelpPages pages;
    DesktopHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // Help has to leave the other windows usable while it is open, hence no modality of any kind.
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->windowModality(), Qt::NonModal);
    QCOMPARE(viewer->objectName(), QStringLiteral("helpViewer"));
    QVERIFY(!viewer->accessibleName().isEmpty());
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(pages.first));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("Contents")));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Quorvel Help"));

    // Leaves the contents and closes the window, so that the second openHelp has to do both: show
    // the window again and return to the first page.
    viewer->browser()->setSource(QUrl::fromLocalFile(pages.second));
    viewer->close();
    host.openHelp(pages.first, true);
    // The same pointer means that closing only hides the viewer. Deleting it on close would break
    // this reuse.
    QCOMPARE(host.helpViewer(), viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(pages.first));
    QCOMPARE(viewer->browser()->verticalScrollBar()->value(), 0);
}

void TestHelpViewer::helpOnHelpIsTheBuiltInPage() {
    HelpPages pages;
    DesktopHost host;
    // A valid file is passed as well, which shows that the flag alone decides in favour of the
    // built-in page.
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
    // Only one page has been opened, so there is no history to go back to.
    QVERIFY(!back->isEnabled());

    // Follow the link the way Enter on it does.
    QTest::keyClick(browser, Qt::Key_Tab);
    // Tab has put the focus on the only link of the page, and Return activates it.
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(browser->source(), QUrl::fromLocalFile(pages.second));
    QVERIFY(back->isEnabled());

    // The walk is first, second, back to first, forward to second, home to first. Forward has
    // somewhere to go only after Back was used.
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

void TestHelpViewer::helpViewerFindsWordsAndWraps() {
    HelpPages pages;
    DesktopHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    auto* find = viewer->findChild<QLineEdit*>(QStringLiteral("helpFind"));
    QVERIFY(find);
    // Typed in capitals on purpose: the search ignores case, and the selection gives the word as
    // the page spells it.
    find->setText(QStringLiteral("SORTING"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(viewer->browser()->textCursor().selectedText(), QStringLiteral("Sorting"));
    QVERIFY(viewer->findNext(QStringLiteral("sorting")));  // past the end: from the top again
    QCOMPARE(viewer->browser()->textCursor().selectedText(), QStringLiteral("Sorting"));
    // A word that is not on the page must end in false after the search has wrapped, not go round
    // again.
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
    // Finding a word moves the text cursor just as Tab does, so the count staying at 1 shows that
    // only a link is announced.
    QCOMPARE(said.size(), 1);
}

namespace {

// A page with a paragraph that wraps, a link to a heading further down, and the heading.
const char anchoredPage[] =
    "<html><head><title>Quorvel Help</title></head><body>"
    "<p>Contents</p><p><a href=\"#sorting\">Sorting</a></p>"
    "<p>Every item of the index names a recipe, its category, the book or magazine it is printed "
    "in and the page; this paragraph goes on long enough to wrap in the viewer's width at least "
    "once, and then some more words to be sure of it.</p>"
    "<h2><a name=\"sorting\"></a>Sorting the index</h2><p>Sort puts the items in order.</p>"
    "</body></html>";

// Null if the browser has no accessible interface or that interface offers no text. Qt keeps
// ownership of the interfaces, so callers must not delete the result.
QAccessibleTextInterface* pageText(HelpViewerWindow* viewer) {
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(viewer->browser());
    return page ? page->textInterface() : nullptr;
}

}  // namespace

// A read-only text, not a label: the arrow keys move a caret that a reader follows, and a
// line is the line the page shows.
void TestHelpViewer::helpPageIsReadByLineAndWord() {
    HelpPages pages;
    // Replaces the page written by the constructor, before the host loads it.
    HelpPages::write(pages.first, anchoredPage);
    DesktopHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    // Where lines break depends on the width of the laid-out page, so the window must be up before
    // lines are compared.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(viewer->browser());
    QVERIFY(page);
    // The role says editable although the page is not; the readOnly state checked next carries
    // that difference.
    QCOMPARE(page->role(), QAccessible::EditableText);
    QVERIFY(page->state().readOnly && page->state().multiLine && page->state().focusable);
    QAccessibleTextInterface* text = pageText(viewer);
    QVERIFY(text);
    const QString plain = viewer->browser()->document()->toPlainText();
    // Offsets found in the plain text are used below as accessible offsets, which holds only while
    // both texts are the same.
    QCOMPARE(text->characterCount(), int(plain.size()));
    QCOMPARE(text->text(0, -1), plain);
    int start = -1, end = -1;
    text->attributes(text->characterCount() - 1, &start, &end);
    // The end of a run is exclusive: for the last character, at characterCount() - 1, it must be
    // characterCount() itself.
    QVERIFY(start <= text->characterCount() - 1 && end == text->characterCount());

    // Down moves the caret to the next line, which a reader says, and its words.
    QCOMPARE(text->cursorPosition(), 0);
    QTest::keyClick(viewer->browser(), Qt::Key_Down);
    const int caret = text->cursorPosition();
    QCOMPARE(text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("Sorting\n"));
    // Trimmed because only the word matters here, not white space that the boundary may take in.
    // The line above is compared with its newline.
    QCOMPARE(text->textAtOffset(caret, QAccessible::WordBoundary, &start, &end).trimmed(),
             QStringLiteral("Sorting"));
    QCOMPARE(text->textBeforeOffset(caret, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("Contents\n"));

    // The long paragraph is read as the lines it is shown in, one after the other.
    const int paragraph = int(plain.indexOf(QStringLiteral("Every item")));
    const int paragraphEnd = int(plain.indexOf(u'\n', paragraph));
    QStringList lines;
    // Each step starts where the last line ended, so the lines must join without gap or overlap.
    for (int offset = paragraph; offset < paragraphEnd; offset = end) {
        lines.append(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end));
        QCOMPARE(start, offset);
        // Leaves the test on a line of no length, which would otherwise keep the loop at the same
        // offset for ever.
        QVERIFY(end > offset);
    }
    // Two or more pieces show that a line means a line as displayed; a whole paragraph returned at
    // once would give one.
    QVERIFY2(lines.size() >= 2, qPrintable(lines.join(u'|')));
    // The + 1 takes in the newline at paragraphEnd, which belongs to the last line.
    QCOMPARE(lines.join(QString()), plain.mid(paragraph, paragraphEnd - paragraph + 1));
}

void TestHelpViewer::followingALinkSaysWhereItLeads() {
    HelpPages pages;
    HelpPages::write(pages.first, anchoredPage);
    DesktopHost host;
    host.openHelp(pages.first, true);
    HelpViewerWindow* viewer = host.helpViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    auto* announcer = viewer->findChild<Announcer*>();
    QVERIFY(announcer);
    QSignalSpy said(announcer, &Announcer::said);

    QTest::keyClick(viewer->browser(), Qt::Key_Tab);
    QTest::keyClick(viewer->browser(), Qt::Key_Return);

    // Waits with the event loop running, since the second announcement need not come within the
    // key press itself.
    QTRY_COMPARE(said.size(), 2);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Sorting, link"));
    // What is said is the text of the heading at the target, neither the anchor's name "sorting"
    // nor the words of the link.
    QCOMPARE(said.at(1).at(0).toString(), QStringLiteral("Link followed: Sorting the index"));
    // The caret went where the link leads: a reader goes on reading from there.
    QAccessibleTextInterface* text = pageText(viewer);
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
             QStringLiteral("Sorting the index\n"));
    // Back to the contents says nothing of a link.
    helpButton(viewer, "helpHome")->click();
    // Still the two from before: the link reached by Tab and the link followed.
    QCOMPARE(said.size(), 2);
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
