// SPDX-License-Identifier: GPL-3.0-or-later
// View Index on the recording double: the write offer, the lines shown, paging, endings.

#include <QTest>

#include "CommandFixture.h"
#include "view/ViewIndex.h"

using namespace quorvel;
using namespace quorvel::testing;

// Plays a list of viewer events into View Index and checks the pages it draws, the sounds and the
// way it ends. readItems puts the items in memory, the test queues the events, and viewIndex works
// through them until one closes the viewer, so a list has to finish with such an event. The offer
// to write a changed index comes before the viewer opens; its tests set session.modified again
// after readItems has cleared it. The results are read from the transcript and from the lines the
// viewer double was given.
class ViewIndexTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void threeItemsInATwentyLinePage();
    void pagingHundredItems_data();
    void pagingHundredItems();
    void singleItemStaysInPlace();
    void endings_data();
    void endings();
    void changedIndexDeclined();
    void changedIndexWrittenFirst();
    void cancelledWriteStillViews();
    void foundListShowsItsOwnNumbers();
};

namespace {

// A store of n unmodified items read from notes.oqx, under the dispatcher's title.
void readItems(CommandFixture& f, int n) {
    f.initialise();
    QStringList recipes;
    for (int i = 1; i <= n; ++i) recipes << QStringLiteral("Recipe %1").arg(i);
    f.fill(recipes);
    // Cleared after the filling, so that View goes straight to the viewer. Tests of the write
    // offer set it again afterwards.
    f.app.session.modified = false;
    f.holdFile(QStringLiteral("notes.oqx"));
    f.runUnderTitle(QStringLiteral("View"));
}

QStringList opening(int lines) {
    return {QStringLiteral("viewer-open notes.oqx | %1 lines").arg(lines),
            QStringLiteral("sound WAVE_1"), QStringLiteral("viewer-page 1,1")};
}

// Five columns of number, one blank and the 75 bytes of the item make 81 bytes, one more than a
// page shows across.
QByteArray shown(int number, const QString& recipe) {
    return QByteArray::number(number).rightJustified(5, ' ') + ' ' + item(recipe);
}

}  // namespace

void ViewIndexTest::threeItemsInATwentyLinePage() {
    CommandFixture f;
    readItems(f, 3);
    f.rec.viewer.events = {viewerKey(ViewerKey::End), viewerKey(ViewerKey::PageDown),
                           viewerScroll(ScrollCode::ThumbTrack, 1, 2),
                           viewerKey(ViewerKey::Escape)};

    viewIndex(f.app);

    QCOMPARE(
        f.rec.transcript,
        (opening(3) +
         QStringList{QStringLiteral("viewer-event key End"), QStringLiteral("viewer-page 1,1"),
                     QStringLiteral("viewer-event key PageDown"), QStringLiteral("viewer-page 1,1"),
                     QStringLiteral("viewer-event scroll ThumbTrack 1 2"),
                     QStringLiteral("viewer-page 1,1"), QStringLiteral("viewer-event key Escape"),
                     QStringLiteral("viewer-close")}));
    const std::vector<QByteArray> expected{shown(1, QStringLiteral("Recipe 1")),
                                           shown(2, QStringLiteral("Recipe 2")),
                                           shown(3, QStringLiteral("Recipe 3"))};
    // The viewer is given the full lines, all 81 bytes; the cut to 80 is seen in the drawn page
    // alone.
    QCOMPARE(f.rec.viewer.lines(), expected);
    QVERIFY(f.rec.viewer.lines()[0].startsWith("    1 Recipe 1"));
    QCOMPARE(f.rec.viewer.lines()[0].size(), 81);
    // " [Index]" was the viewer's (its captions show it): the dispatcher's title is back.
    QCOMPARE(f.app.session.commandTitle(), QStringLiteral("View"));
    QCOMPARE(f.app.store.itemCount(), 3);
}

void ViewIndexTest::pagingHundredItems_data() {
    QTest::addColumn<QList<ViewerEvent>>("keys");
    QTest::addColumn<int>("firstShown");
    QTest::addColumn<int>("lastShown");
    // End puts the last item on the bottom line: 100 - 20 + 1 = 81 is the first one shown.
    QTest::newRow("End") << QList<ViewerEvent>{viewerKey(ViewerKey::End)} << 81 << 100;
    // A page step is 19 lines, one less than the page, so the old bottom line, 20, becomes the new
    // top.
    QTest::newRow("Page Down from the top")
        << QList<ViewerEvent>{viewerKey(ViewerKey::PageDown)} << 20 << 39;
    QTest::newRow("Up at the top") << QList<ViewerEvent>{viewerKey(ViewerKey::Up)} << 1 << 20;
    QTest::newRow("End, then Home")
        << QList<ViewerEvent>{viewerKey(ViewerKey::End), viewerKey(ViewerKey::Home)} << 1 << 20;
    // Down to 20, down to 39, then 19 back to 20: Page Up undoes a Page Down exactly.
    QTest::newRow("two Page Downs, a Page Up")
        << QList<ViewerEvent>{viewerKey(ViewerKey::PageDown), viewerKey(ViewerKey::PageDown),
                              viewerKey(ViewerKey::PageUp)}
        << 20 << 39;
}

void ViewIndexTest::pagingHundredItems() {
    QFETCH(QList<ViewerEvent>, keys);
    QFETCH(int, firstShown);
    QFETCH(int, lastShown);
    CommandFixture f;
    readItems(f, 100);
    f.rec.viewer.pageLines = 20;
    // The rows hold just the keys under test; the Escape that ends the viewer is added here.
    f.rec.viewer.events = keys << viewerKey(ViewerKey::Escape);

    viewIndex(f.app);

    const QList<QByteArray> page = f.rec.viewer.lastPage();
    QCOMPARE(page.size(), lastShown - firstShown + 1);
    // The drawn line is cut at 80 columns, so the expected one loses its 81st byte too.
    QCOMPARE(page.first(), shown(firstShown, QStringLiteral("Recipe %1").arg(firstShown)).left(80));
    QCOMPARE(page.last(), shown(lastShown, QStringLiteral("Recipe %1").arg(lastShown)).left(80));
    QCOMPARE(f.rec.lines(QStringLiteral("viewer-page")).last(),
             QStringLiteral("viewer-page %1,1").arg(firstShown));
}

void ViewIndexTest::singleItemStaysInPlace() {
    CommandFixture f;
    readItems(f, 1);
    f.rec.viewer.events = {viewerKey(ViewerKey::Down), viewerKey(ViewerKey::End),
                           viewerScroll(ScrollCode::LineDown, 1),
                           viewerScroll(ScrollCode::PageDown, 1), viewerKey(ViewerKey::Escape)};

    viewIndex(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("viewer-page")),
             QStringList(5, QStringLiteral("viewer-page 1,1")));
    QCOMPARE(f.rec.viewer.lastPage(),
             QList<QByteArray>{shown(1, QStringLiteral("Recipe 1")).left(80)});
}

// Escape closes in silence, while the right button and the close request sound first. An unknown
// key beeps, leaves the page as it is and keeps the viewer open, which is why that row needs an
// Escape at its end.
void ViewIndexTest::endings_data() {
    QTest::addColumn<QList<ViewerEvent>>("events");
    QTest::addColumn<QStringList>("heard");  // between the first page and the close
    QTest::newRow("Esc is silent") << QList<ViewerEvent>{viewerKey(ViewerKey::Escape)}
                                   << QStringList{QStringLiteral("viewer-event key Escape")};
    QTest::newRow("right button") << QList<ViewerEvent>{viewerRightButton()}
                                  << QStringList{QStringLiteral("viewer-event right-button"),
                                                 QStringLiteral("sound WAVE_2")};
    QTest::newRow("close command") << QList<ViewerEvent>{viewerCloseRequest()}
                                   << QStringList{QStringLiteral("viewer-event close-request"),
                                                  QStringLiteral("sound WAVE_2")};
    QTest::newRow("a key without a meaning beeps each time")
        << QList<ViewerEvent>{viewerKey(ViewerKey::Other), viewerKey(ViewerKey::Other),
                              viewerKey(ViewerKey::Escape)}
        << QStringList{QStringLiteral("viewer-event key Other"), QStringLiteral("beep"),
                       QStringLiteral("viewer-event key Other"), QStringLiteral("beep"),
                       QStringLiteral("viewer-event key Escape")};
}

void ViewIndexTest::endings() {
    QFETCH(QList<ViewerEvent>, events);
    QFETCH(QStringList, heard);
    CommandFixture f;
    readItems(f, 3);
    f.rec.viewer.events = events;

    viewIndex(f.app);

    QCOMPARE(f.rec.transcript, opening(3) + heard + QStringList{QStringLiteral("viewer-close")});
}

void ViewIndexTest::changedIndexDeclined() {
    CommandFixture f;
    readItems(f, 3);
    f.app.session.modified = true;
    f.rec.ui.boxAnswers = {Answer::No};

    viewIndex(f.app);

    // No ends the command, not just the writing: the question is the whole transcript, so the
    // viewer is not opened. The title already carries [Index] while the question is shown.
    QCOMPARE(f.rec.transcript,
             QStringList{QStringLiteral("box Question | QuorvelW - View [Index] | NOTES.OQX has "
                                        "changed! WRITE it first? -> No")});
    // readFile gives this text for a file that is not there, so declining has written nothing; the
    // index also still counts as changed.
    QCOMPARE(f.readFile(QStringLiteral("notes.oqx")), QByteArray("<missing>"));
    QVERIFY(f.app.session.modified);
}

void ViewIndexTest::changedIndexWrittenFirst() {
    CommandFixture f;
    readItems(f, 2);
    f.app.session.modified = true;
    f.rec.ui.boxAnswers = {Answer::Yes};
    // The choice the file window will give, needed because writing asks for a name even when the
    // index has one.
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("notes.oqx")}};
    f.rec.viewer.events = {viewerKey(ViewerKey::Escape)};

    viewIndex(f.app);

    // Write runs under its own title, the viewer under the viewer's, over the items read back.
    QVERIFY(f.rec.transcript.contains(QStringLiteral("file-select Write | ") + f.dirPath() +
                                      QStringLiteral(" | QuorvelW - Write | oqx | 552 | 30 -> ") +
                                      f.dirPath() + QStringLiteral(" | notes.oqx")));
    // The file has to hold both items, and the index no longer counts as changed. The viewer then
    // opens with the same two lines.
    QCOMPARE(f.readFile(QStringLiteral("notes.oqx")), indexFileOf(2));
    QVERIFY(!f.app.session.modified);
    QVERIFY(f.rec.transcript.contains(QStringLiteral("viewer-open notes.oqx | 2 lines")));
    QCOMPARE(f.app.session.commandTitle(), QStringLiteral("View"));
}

void ViewIndexTest::cancelledWriteStillViews() {
    CommandFixture f;
    readItems(f, 2);
    f.app.session.modified = true;
    f.rec.ui.boxAnswers = {Answer::Yes};
    // An empty name is how the file window reports a cancel.
    f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QString()}};
    f.rec.viewer.events = {viewerKey(ViewerKey::Escape)};

    viewIndex(f.app);

    const QStringList t = f.rec.transcript;
    // The two entries passed over come before the refusal. It is told with a sound and a message,
    // and the command still goes on to the viewer.
    QCOMPARE(t.mid(2, 2),
             (QStringList{QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status red 35 | Nothing marked orWRITE aborted!")}));
    // The cancelled Write emptied the name; the items in memory are shown all the same.
    QVERIFY(t.contains(QStringLiteral("viewer-open  | 2 lines")));
    // Nothing was written, so the change must still be offered for writing later.
    QVERIFY(f.app.session.modified);
}

void ViewIndexTest::foundListShowsItsOwnNumbers() {
    CommandFixture f;
    readItems(f, 3);
    // The first number is the line in the found list, the second the item it stands for.
    // endFoundList is given the number of lines, 2, once they are written.
    f.app.store.writeFoundLine(1, 1);
    f.app.store.writeFoundLine(2, 3);
    f.app.store.endFoundList(2);
    f.rec.viewer.events = {viewerKey(ViewerKey::Escape)};

    // Called directly, as this is where the list to show is chosen.
    showIndex(f.app, IndexList::FoundList);

    // The second line is numbered 3, the item's place in the index and not its place in the list,
    // and item 2 is left out.
    const std::vector<QByteArray> expected{shown(1, QStringLiteral("Recipe 1")),
                                           shown(3, QStringLiteral("Recipe 3"))};
    QCOMPARE(f.rec.viewer.lines(), expected);
}

// The viewer is a double, so no GUI application and no display are needed.
QTEST_GUILESS_MAIN(ViewIndexTest)
#include "tst_viewindex.moc"
