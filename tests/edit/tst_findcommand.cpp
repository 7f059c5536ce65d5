// SPDX-License-Identifier: GPL-3.0-or-later
// Find on the recording double: the matches shown with their own numbers, the file read
// again afterwards, the store untouched without a match, and never a mix after a failure.

#include <QFile>
#include <QTest>

#include "CommandFixture.h"
#include "commands/LoadIndexFile.h"
#include "edit/FindCommand.h"
#include "shell/Dispatcher.h"

using namespace quorvel;
using namespace quorvel::testing;

// Drives the Find command with scripted answers and compares what was recorded with the expected
// lines. The tests load a small file through readFile, queue the query and, where a match is
// expected, the key that ends the viewer, then call findCommand. The answers have to be queued
// before the call, because it runs to its end without returning to the test. Afterwards the
// transcript shows the order of the steps, and the store and session show what is left. The
// refusal test goes through dispatchCommand instead, with a stub in Find's place.
class FindCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesShownWithTheirNumbers();
    void starListsEveryItem();
    void noMatchLeavesTheStore();
    void emptyQuery();
    void refusedWhileChanged_data();
    void refusedWhileChanged();
    void reloadReadsTheFullPath();
    void unreadableAtTheReloadLeavesNoMix();
};

namespace {

// notes.oqx: Pea soup (Soup), a marked Cake, Onion soup (Soup).
QByteArray threeItemFile() {
    QByteArray marked = item(QStringLiteral("Lemon cake"), QStringLiteral("Cake"));
    // Overwrites the first byte instead of inserting one, so the line keeps its length.
    marked[0] = DeletedMark;
    return item(QStringLiteral("Pea soup"), QStringLiteral("Soup")) + "\r\n" + marked + "\r\n" +
           item(QStringLiteral("Onion soup"), QStringLiteral("Soup")) + "\r\n";
}

// The store as Read leaves it, under the dispatcher's title.
void readFile(CommandFixture& f, const QByteArray& bytes) {
    f.initialise();
    f.writeFile(QStringLiteral("notes.oqx"), bytes);
    // Names the file in the session as well as loading it: Find shows this name in the viewer's
    // title and the reload status.
    f.app.session.file.chosen(f.dirPath(), QStringLiteral("notes.oqx"));
    loadIndexFile(f.app, LoadMode::StatusLine, f.pathOf(QStringLiteral("notes.oqx")));
    // Drops what the load recorded, so a test's transcript begins with Find's own prompt.
    f.rec.clearTranscript();
    f.runUnderTitle(QStringLiteral("Find"));
}

// The second number is ten times the prompt's length plus one plus the field's length. For
// Category the prompt has 22 characters and the field 16, so (22 + 1 + 16) * 10 = 390. The arg
// calls bind to the last literal only, so a percent sign in the answer is left alone.
QString searchPrompt(const QString& field, int length, const QString& answer) {
    const QString prompt = QStringLiteral("Enter ") + field + QStringLiteral(" (*=ALL)");
    return QStringLiteral(
               "input-string QuorvelW - Find | (will find each match in order/not case sensitive) "
               "| ") +
           prompt +
           QStringLiteral(" |  | %1 | %2 | 80 -> ")
               .arg(length)
               .arg((prompt.size() + 1 + length) * 10) +
           answer;
}

// One status line per item checked, matching or not; the marked item counts too, so the three-item
// file gives three.
QStringList checking(int items) {
    QStringList lines;
    for (int n = 1; n <= items; ++n)
        lines << QStringLiteral("status dark red | Checking ... File #%1").arg(n);
    return lines;
}

// Items count from 1 but the vector from 0: element 2 holds item 3.
std::vector<QByteArray> storeLines(const IndexStore& store) {
    std::vector<QByteArray> lines;
    for (int n = 1; n <= store.itemCount(); ++n) lines.push_back(store.itemLine(n));
    return lines;
}

}  // namespace

void FindCommandTest::matchesShownWithTheirNumbers() {
    CommandFixture f;
    readFile(f, threeItemFile());
    const std::vector<QByteArray> before = storeLines(f.app.store);
    // Upper case on purpose: the file has "Soup", and the search must ignore case.
    f.rec.velkit.inputAnswers = {QStringLiteral("SOUP")};
    f.rec.viewer.events = {viewerKey(ViewerKey::Escape)};

    findCommand(f.app, FieldKind::Category);

    const QStringList t = f.rec.transcript;
    const qsizetype reloading = t.indexOf(QStringLiteral("status blue | Reloading ... NOTES.OQX"));
    // indexOf gives -1 when the line is missing, which would leave the comparison below with an
    // empty list.
    QVERIFY(reloading > 0);
    QCOMPARE(t.mid(0, reloading + 1),
             (QStringList{searchPrompt(QStringLiteral("Category"), 16, QStringLiteral("SOUP")),
                          QStringLiteral("cursor wait")} +
              checking(3) +
              QStringList{QStringLiteral("viewer-open notes.oqx | 2 lines"),
                          QStringLiteral("sound WAVE_1"), QStringLiteral("viewer-page 1,1"),
                          QStringLiteral("viewer-event key Escape"), QStringLiteral("viewer-close"),
                          QStringLiteral("redraw"), QStringLiteral("sound WAVE_1"),
                          QStringLiteral("status blue | Reloading ... NOTES.OQX")}));
    // Only the end of the reload is compared; lines recorded between its start and these three are
    // not checked.
    QCOMPARE(t.mid(t.size() - 3),
             (QStringList{QStringLiteral("show-status blue 35 | NOTES.OQX contains 3 items!"),
                          QStringLiteral("clear-status"), QStringLiteral("cursor arrow")}));
    // The number is right-aligned in five columns, then a blank. The second match keeps its store
    // number 3 and is not renumbered to 2.
    const std::vector<QByteArray> shown{"    1 " + before[0], "    3 " + before[2]};
    QCOMPARE(f.rec.viewer.lines(), shown);
    // The file's items are back, the marked one still marked.
    QCOMPARE(storeLines(f.app.store), before);
    QVERIFY(isMarkedDeleted(f.app.store.lineView(2)));
    // The reload must not count as a change, or the next Find would be refused.
    QVERIFY(!f.app.session.modified);
}

void FindCommandTest::starListsEveryItem() {
    CommandFixture f;
    readFile(f, threeItemFile());
    f.rec.velkit.inputAnswers = {QStringLiteral("*")};
    f.rec.viewer.events = {viewerKey(ViewerKey::Escape)};

    findCommand(f.app, FieldKind::Recipe);

    QCOMPARE(f.rec.viewer.lines().size(), std::size_t(3));
    // Item 2 is the marked cake: a mark does not hide an item from the star.
    QVERIFY(f.rec.viewer.lines()[1].startsWith("    2 "));
    QVERIFY(
        f.rec.transcript.contains(searchPrompt(QStringLiteral("Recipe"), 28, QStringLiteral("*"))));
}

void FindCommandTest::noMatchLeavesTheStore() {
    CommandFixture f;
    readFile(f, threeItemFile());
    const std::vector<QByteArray> before = storeLines(f.app.store);
    QVERIFY(QFile::remove(f.pathOf(QStringLiteral("notes.oqx"))));  // a read would fail
    f.rec.velkit.inputAnswers = {QStringLiteral("bread")};

    findCommand(f.app, FieldKind::Source);

    // The whole transcript is compared, so a viewer opened or a reload begun without a match would
    // fail here.
    QCOMPARE(f.rec.transcript,
             (QStringList{searchPrompt(QStringLiteral("Source"), 25, QStringLiteral("bread")),
                          QStringLiteral("cursor wait")} +
              checking(3) +
              QStringList{QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status dark red 18 | NO matches found!"),
                          QStringLiteral("cursor arrow")}));
    QCOMPARE(storeLines(f.app.store), before);
    QCOMPARE(f.app.session.file.name(), QStringLiteral("notes.oqx"));
}

void FindCommandTest::emptyQuery() {
    CommandFixture f;
    readFile(f, threeItemFile());
    f.rec.velkit.inputAnswers = {QString()};

    findCommand(f.app, FieldKind::Recipe);

    // Nothing follows the sound: an empty answer ends the command before the wait cursor and the
    // first item check.
    QCOMPARE(f.rec.transcript, (QStringList{searchPrompt(QStringLiteral("Recipe"), 28, QString()),
                                            QStringLiteral("sound WAVE_2")}));
}

void FindCommandTest::refusedWhileChanged_data() {
    // The number picks which one of the three changes refusedWhileChanged makes.
    QTest::addColumn<int>("change");
    QTest::newRow("after Input") << 0;
    QTest::newRow("after Modify's Yes") << 1;
    QTest::newRow("after Sort") << 2;
}

void FindCommandTest::refusedWhileChanged() {
    QFETCH(int, change);
    CommandFixture f;
    readFile(f, threeItemFile());
    IndexStore& store = f.app.store;
    // What each command does to the store: an item added, one replaced, two swapped.
    if (change == 0) QVERIFY(store.append(item(QStringLiteral("Bread"))));
    if (change == 1) store.replace(1, item(QStringLiteral("Pea soup"), QStringLiteral("Soups")));
    if (change == 2) store.swapItems(1, 3);
    // Set by hand, because the store is changed directly here and not through the commands that
    // the rows name.
    f.app.session.modified = true;
    bool searched = false;
    // The stub only notes that it was called, so the refusal has to come before the installed
    // function is reached.
    f.app.commands.installFields(Command::Find, [&](FieldKind) { searched = true; });

    dispatchCommand(f.app, 241);

    QCOMPARE(f.rec.transcript,
             (QStringList{QStringLiteral("sound WAVE_2"),
                          QStringLiteral("box Notice | QuorvelW - Find | Data has been "
                                         "modified!\r\nSAVE first && try again ... -> Ok")}));
    QVERIFY(!searched);
}

void FindCommandTest::reloadReadsTheFullPath() {
    CommandFixture f;
    readFile(f, threeItemFile());
    // As at start-up: the default file by its full path, the process now elsewhere.
    f.rec.host.directory = QStringLiteral("/");
    // The store still holds the items read earlier; on disk only the new name exists, so a reload
    // under the old one would fail.
    QVERIFY(QFile::rename(f.pathOf(QStringLiteral("notes.oqx")),
                          f.pathOf(QStringLiteral("Quorvel.oqx"))));
    f.holdFile(QStringLiteral("Quorvel.oqx"));
    f.rec.velkit.inputAnswers = {QStringLiteral("onion")};
    f.rec.viewer.events = {viewerKey(ViewerKey::Escape)};

    findCommand(f.app, FieldKind::Recipe);

    QVERIFY(f.rec.transcript.contains(QStringLiteral("viewer-open Quorvel.oqx | 1 lines")));
    QVERIFY(f.rec.transcript.contains(
        QStringLiteral("show-status blue 35 | QUORVEL.OQX contains 3 items!")));
    // One item matched, yet three are back: the reload restores the whole file, not just the
    // matches.
    QCOMPARE(f.app.store.itemCount(), 3);
}

void FindCommandTest::unreadableAtTheReloadLeavesNoMix() {
    CommandFixture f;
    readFile(f, threeItemFile());
    // Removed after the read, so the search still finds two soups in the store and the failure
    // comes only at the reload.
    QVERIFY(QFile::remove(f.pathOf(QStringLiteral("notes.oqx"))));
    f.rec.velkit.inputAnswers = {QStringLiteral("soup")};
    f.rec.viewer.events = {viewerKey(ViewerKey::Escape)};

    findCommand(f.app, FieldKind::Recipe);

    QVERIFY(f.rec.transcript.contains(
        QStringLiteral("box Notice | QuorvelW - Find [Index] | Error #53/NOTES.OQX cannot be "
                       "opened: there is no such file. -> Ok")));
    // Empty rather than partly filled: after a failed reload neither the matches nor the earlier
    // items stay behind.
    QCOMPARE(f.app.store.itemCount(), 0);
}

// Needs no GUI application, as the prompts, boxes and viewer are all played by the recording
// double.
QTEST_GUILESS_MAIN(FindCommandTest)
#include "tst_findcommand.moc"
