// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's paging rules: each key and scroll request, and the fitting of the page.

#include <QTest>

#include "platform/testing/RecordingIndexViewer.h"
#include "view/ViewerRules.h"

using namespace quorvel;
using namespace quorvel::testing;

// Checks the viewer's paging function with a table: a row gives the measures of the text and
// window, the position before, one event, and the reaction and position expected after it. The
// test body builds a page from the row, lets the function change it in place and compares the
// outcome. The two declarations here let events and reactions be stored as columns of that table.
// The limits follow from the row's own numbers, so a new row can be worked out by hand.
Q_DECLARE_METATYPE(quorvel::ViewerEvent)
Q_DECLARE_METATYPE(quorvel::ViewerReaction)

class ViewerRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void react_data();
    void react();
};

void ViewerRulesTest::react_data() {
    // The values of a row are streamed in the order of these columns, and the test body fetches
    // them by the same names and types.
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<int>("columns");  // visible columns
    QTest::addColumn<int>("top");      // before
    QTest::addColumn<int>("column");   // before
    QTest::addColumn<ViewerEvent>("event");
    QTest::addColumn<ViewerReaction>("reaction");
    QTest::addColumn<int>("topAfter");
    QTest::addColumn<int>("columnAfter");

    const auto page = ViewerReaction::ShowPage;
    // 100 lines, 20 to a page: the last full page starts at 81.
    QTest::newRow("End shows the last page")
        << 100 << 20 << 80 << 1 << 1 << viewerKey(ViewerKey::End) << page << 81 << 1;
    // End aims at the line before the last: a page of one line shows that line.
    QTest::newRow("one line a page: End")
        << 100 << 1 << 80 << 1 << 1 << viewerKey(ViewerKey::End) << page << 99 << 1;
    // The last full page starts at 100 - 2 + 1 = 99, the same line that End reaches with one line
    // a page.
    QTest::newRow("two lines a page: End")
        << 100 << 2 << 80 << 1 << 1 << viewerKey(ViewerKey::End) << page << 99 << 1;
    // A page step is one line less than the page: 1 + 19 = 20, so the old bottom line becomes the
    // new top line.
    QTest::newRow("Page Down overlaps one line")
        << 100 << 20 << 80 << 1 << 1 << viewerKey(ViewerKey::PageDown) << page << 20 << 1;
    // 75 + 19 = 94 lies past the last full page and is held at 81.
    QTest::newRow("Page Down near the end stops at the last page")
        << 100 << 20 << 80 << 75 << 1 << viewerKey(ViewerKey::PageDown) << page << 81 << 1;
    // The step back is 19 as well: 50 - 19 = 31.
    QTest::newRow("Page Up") << 100 << 20 << 80 << 50 << 1 << viewerKey(ViewerKey::PageUp) << page
                             << 31 << 1;
    // 5 - 19 is below the first line and is held at 1.
    QTest::newRow("Page Up near the top")
        << 100 << 20 << 80 << 5 << 1 << viewerKey(ViewerKey::PageUp) << page << 1 << 1;
    QTest::newRow("Up at the top stays")
        << 100 << 20 << 80 << 1 << 1 << viewerKey(ViewerKey::Up) << page << 1 << 1;
    QTest::newRow("Up") << 100 << 20 << 80 << 40 << 1 << viewerKey(ViewerKey::Up) << page << 39
                        << 1;
    QTest::newRow("Down") << 100 << 20 << 80 << 40 << 1 << viewerKey(ViewerKey::Down) << page << 41
                          << 1;
    QTest::newRow("Down on the last page stays")
        << 100 << 20 << 80 << 81 << 1 << viewerKey(ViewerKey::Down) << page << 81 << 1;
    // Home moves the top line only; column 3 stays.
    QTest::newRow("Home") << 100 << 20 << 80 << 70 << 3 << viewerKey(ViewerKey::Home) << page << 1
                          << 3;
    // Fewer lines than a page: nothing moves.
    QTest::newRow("3 lines: End") << 3 << 20 << 80 << 1 << 1 << viewerKey(ViewerKey::End) << page
                                  << 1 << 1;
    // The last page would start at 3 - 20 + 1 = -16, so the lower bound of 1 has to win over the
    // upper one.
    QTest::newRow("3 lines: Page Down")
        << 3 << 20 << 80 << 1 << 1 << viewerKey(ViewerKey::PageDown) << page << 1 << 1;
    QTest::newRow("3 lines: thumb at the bottom")
        << 3 << 20 << 80 << 1 << 1 << viewerScroll(ScrollCode::ThumbTrack, 1, 2) << page << 1 << 1;
    QTest::newRow("1 line: Down") << 1 << 20 << 80 << 1 << 1 << viewerKey(ViewerKey::Down) << page
                                  << 1 << 1;
    QTest::newRow("1 line: End") << 1 << 20 << 80 << 1 << 1 << viewerKey(ViewerKey::End) << page
                                 << 1 << 1;
    QTest::newRow("1 line: line down")
        << 1 << 20 << 80 << 1 << 1 << viewerScroll(ScrollCode::LineDown, 0) << page << 1 << 1;
    // Scroll requests start from the bar's position.
    QTest::newRow("line down from the bar")
        << 100 << 20 << 80 << 1 << 1 << viewerScroll(ScrollCode::LineDown, 10) << page << 11 << 1;
    // Top is 30 but the bar says 10, and the result is 9, not 29: the bar's position counts, not
    // the page's.
    QTest::newRow("line up from the bar")
        << 100 << 20 << 80 << 30 << 1 << viewerScroll(ScrollCode::LineUp, 10) << page << 9 << 1;
    // 10 + 19 = 29, the same overlapping step as the key, but taken from the bar.
    QTest::newRow("page down from the bar")
        << 100 << 20 << 80 << 1 << 1 << viewerScroll(ScrollCode::PageDown, 10) << page << 29 << 1;
    QTest::newRow("page up from the bar")
        << 100 << 20 << 80 << 1 << 1 << viewerScroll(ScrollCode::PageUp, 40) << page << 21 << 1;
    // For a thumb the third argument is the line wanted; the bar's position, 1, is passed over.
    QTest::newRow("thumb") << 100 << 20 << 80 << 1 << 1
                           << viewerScroll(ScrollCode::ThumbTrack, 1, 57) << page << 57 << 1;
    QTest::newRow("thumb past the last page")
        << 100 << 20 << 80 << 1 << 1 << viewerScroll(ScrollCode::ThumbTrack, 1, 99) << page << 81
        << 1;
    QTest::newRow("other code takes the bar")
        << 100 << 20 << 80 << 5 << 1 << viewerScroll(ScrollCode::Other, 12) << page << 12 << 1;
    // Columns: 81 characters in 78 columns bring column 4 into view at most.
    QTest::newRow("Right") << 100 << 20 << 78 << 1 << 1 << viewerKey(ViewerKey::Right) << page << 1
                           << 2;
    // 81 - 78 + 1 = 4 is the last column to start from, so another step right changes nothing.
    QTest::newRow("Right at the limit")
        << 100 << 20 << 78 << 1 << 4 << viewerKey(ViewerKey::Right) << page << 1 << 4;
    QTest::newRow("Left at column 1")
        << 100 << 20 << 78 << 1 << 1 << viewerKey(ViewerKey::Left) << page << 1 << 1;
    QTest::newRow("Left") << 100 << 20 << 78 << 1 << 3 << viewerKey(ViewerKey::Left) << page << 1
                          << 2;
    // 90 columns hold the 81 characters, so the limit falls below 1 and the column stays at 1.
    QTest::newRow("Right when lines fit")
        << 100 << 20 << 90 << 1 << 1 << viewerKey(ViewerKey::Right) << page << 1 << 1;
    // Endings and keys without a meaning leave the page.
    QTest::newRow("Esc") << 100 << 20 << 80 << 7 << 1 << viewerKey(ViewerKey::Escape)
                         << ViewerReaction::Close << 7 << 1;
    // A key without a meaning differs from Esc in the reaction only; in both cases the position is
    // kept.
    QTest::newRow("other key") << 100 << 20 << 80 << 7 << 1 << viewerKey(ViewerKey::Other)
                               << ViewerReaction::Beep << 7 << 1;
    // The close command and the right button share the reaction with a cue, while Esc closes
    // without one.
    QTest::newRow("close command") << 100 << 20 << 80 << 7 << 1 << viewerCloseRequest()
                                   << ViewerReaction::CloseWithCue << 7 << 1;
    QTest::newRow("right button") << 100 << 20 << 80 << 7 << 1 << viewerRightButton()
                                  << ViewerReaction::CloseWithCue << 7 << 1;
    // A window too small for a line still pages one line at a time.
    QTest::newRow("no whole line: Page Down")
        << 100 << 0 << 80 << 1 << 1 << viewerKey(ViewerKey::PageDown) << page << 1 << 1;
    QTest::newRow("no whole line: Down")
        << 100 << 0 << 80 << 1 << 1 << viewerKey(ViewerKey::Down) << page << 2 << 1;
}

void ViewerRulesTest::react() {
    QFETCH(int, lineCount);
    QFETCH(int, linesPerPage);
    QFETCH(int, columns);
    QFETCH(int, top);
    QFETCH(int, column);
    QFETCH(ViewerEvent, event);
    QFETCH(ViewerReaction, reaction);
    QFETCH(int, topAfter);
    QFETCH(int, columnAfter);

    ViewerPage page{top, column};
    // The qualified name is needed because inside the class plain react is this test method. The
    // call also changes page, so the position is compared only afterwards.
    QCOMPARE(quorvel::react(page, event, ViewerMetrics{lineCount, linesPerPage, columns}),
             reaction);
    QCOMPARE(page.top, topAfter);
    QCOMPARE(page.column, columnAfter);
}

// The rules work on numbers alone, so no GUI application is needed.
QTEST_GUILESS_MAIN(ViewerRulesTest)
#include "tst_viewerrules.moc"
