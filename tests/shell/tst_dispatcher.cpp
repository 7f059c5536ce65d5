// SPDX-License-Identifier: GPL-3.0-or-later
// The one entry point of commands: the table, the guards in order, the popups and the
// small commands the dispatcher carries out itself.

#include <QFile>
#include <QTest>
#include <stdexcept>

#include "CommandFixture.h"
#include "shell/Dispatcher.h"

using namespace quorvel;
using namespace quorvel::testing;
using namespace Qt::StringLiterals;

// Sends command numbers and character codes through dispatchCommand, and in the last two tests
// through a CommandRunner, then compares the result with an expected transcript of sounds, boxes,
// popups, status texts and procedure runs. A test builds its own CommandFixture, fills the store,
// sets the session state, queues the answers that boxes and popups will get, dispatches, and reads
// f.rec.transcript. Because the whole transcript is compared, an extra, missing or reordered step
// fails the test, not just a wrong outcome. Tests that must see which procedure was reached call
// recordProcedures, which swaps the other subsystems for stubs; the rest install the shell's own
// commands alone.
class DispatcherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Qt Test runs the private slots as tests; a slot whose name ends in _data runs first and
    // supplies the rows for the slot of the same name, which is then called once per row.
    void everySourceReachesItsCommand_data();
    void everySourceReachesItsCommand();
    void guardsRefuseInOrder_data();
    void guardsRefuseInOrder();
    void popupChoices_data();
    void popupChoices();
    void sizeReport();
    void klear_data();
    void klear();
    void klearTwiceShowsTwoBlanks();
    void inputOnEmptyStore_data();
    void inputOnEmptyStore();
    void aboutTerminalAndNothing_data();
    void aboutTerminalAndNothing();
    void help_data();
    void help();
    void commandsDoNotOverlap();
    void runnerRecoversFromAnEscapingFailure();

private:
    // The shell's own procedures, and for the other subsystems' ones that only say that
    // they ran.
    void recordProcedures(CommandFixture& f);
};

void DispatcherTest::init() {}

// Stubs go into the same table that the shell's own commands are installed in, so dispatching
// takes its normal route and only the last step is replaced by a transcript line.
void DispatcherTest::recordProcedures(CommandFixture& f) {
    installShellCommands(f.app);
    CommandTable& table = f.app.commands;
    // The stub keeps a reference to the fixture and a bare pointer to the text. The table that
    // holds the stub belongs to that fixture, and the texts must be string literals or otherwise
    // outlive it.
    auto note = [&f](const char* what) {
        return
            [&f, what] { f.rec.transcript << QStringLiteral("run ") + QString::fromLatin1(what); };
    };
    // The field kind is written as its number, so a row can check which field was passed on: id
    // 222 must give "run modify 3".
    auto noteField = [&f](const char* what) {
        return [&f, what](FieldKind kind) {
            f.rec.transcript
                << QStringLiteral("run %1 %2").arg(QString::fromLatin1(what)).arg(int(kind));
        };
    };
    // The number is the position in the command's popup, counted from 0. Title and separator take
    // 0 and 1, so the first real choice is 2.
    table.install(Command::View, 2, note("view-index"));
    table.install(Command::View, 3, note("view-item"));
    table.install(Command::Print, 2, note("print-index"));
    table.install(Command::Print, 3, note("print-items"));
    table.install(Command::Input, note("enter-item"));
    // Commands that work on a field get one procedure for all fields and receive the kind as an
    // argument, instead of one procedure per popup position.
    table.installFields(Command::Modify, noteField("modify"));
    table.installFields(Command::Find, noteField("find"));
    table.installFields(Command::Sort, noteField("sort"));
    const char* utilities[] = {"free-space",  "copy-files",  "kill-files",
                               "rename-file", "make-folder", "change-directory"};
    // Shifts the array index past title and separator: free-space (index 0) lands on position 2
    // and change-directory (index 5) on position 7. The array order must therefore match the order
    // of the popup's entries.
    for (int i = 0; i < 6; ++i) table.install(Command::Utilities, i + 2, note(utilities[i]));
    // Stops a test from running against a table that still reports gaps, for instance after a new
    // command is added without a stub here.
    QCOMPARE(table.missing(), QStringList());
}

// Menu numbers, toolbar buttons and character codes (control characters and the codes
// that coincide with menu numbers included) lead to the same commands, and to nothing else.
void DispatcherTest::everySourceReachesItsCommand_data() {
    // Every id listed in a row must produce exactly the transcript of that row.
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("asks");  // answered No
    QTest::addColumn<QStringList>("heard");
    auto only = [](const char* line) { return QStringList{QString::fromLatin1(line)}; };
    QTest::newRow("view index") << QList<int>{200} << false << only("run view-index");
    QTest::newRow("view item") << QList<int>{201} << false << only("run view-item");
    QTest::newRow("print index") << QList<int>{230} << false << only("run print-index");
    QTest::newRow("print item") << QList<int>{231} << false << only("run print-items");
    // The three Modify ids follow each other in the order of the field kinds: 220 gives 1, 221
    // gives 2 and 222 gives 3. These ids name the field directly, so no popup line is expected.
    QTest::newRow("modify recipe") << QList<int>{220} << false << only("run modify 1");
    QTest::newRow("modify category") << QList<int>{221} << false << only("run modify 2");
    QTest::newRow("modify source") << QList<int>{222} << false << only("run modify 3");
    QTest::newRow("find recipe") << QList<int>{240} << false << only("run find 1");
    QTest::newRow("find source") << QList<int>{242} << false << only("run find 3");
    QTest::newRow("sort recipe") << QList<int>{210} << false << only("run sort 1");
    QTest::newRow("sort category") << QList<int>{211} << false << only("run sort 2");
    QTest::newRow("free space") << QList<int>{20} << false << only("run free-space");
    QTest::newRow("copy") << QList<int>{21} << false << only("run copy-files");
    QTest::newRow("kill") << QList<int>{22} << false << only("run kill-files");
    QTest::newRow("rename") << QList<int>{23} << false << only("run rename-file");
    QTest::newRow("make folder") << QList<int>{24} << false << only("run make-folder");
    QTest::newRow("change directory") << QList<int>{25} << false << only("run change-directory");
    // The store holds three items in this test, so Input starts at once; the question about
    // starting a new file belongs to the empty store and is covered by inputOnEmptyStore.
    QTest::newRow("input") << QList<int>{10, 906, 'I', 'i'} << false << only("run enter-item");
    // Room left is the capacity minus the items held: 16000 - 3 = 15997, with the same 16000 that
    // the about box shows.
    QTest::newRow("size")
        << QList<int>{5, 904, 'Z', 'z'} << false
        << QStringList{u"sound WAVE_1"_s,
                       u"show-status blue 70 | Files in Memory: 3      Room Left: 15997"_s};
    QTest::newRow("dos") << QList<int>{33, 911, 'O', 'o'} << false
                         << QStringList{u"sound WAVE_1"_s, u"terminal"_s};
    QTest::newRow("about") << QList<int>{32, 912, 'A', 'a'} << false
                           << QStringList{u"sound WAVE_1"_s,
                                          u"about Quorvel v6.0#QuorvelW | [Max Recipes: 16000]"_s};
    // Read is refused here because the fixture already holds three items.
    QTest::newRow("read") << QList<int>{1, 900, 'R', 'r'} << false
                          << QStringList{
                                 u"sound WAVE_2"_s,
                                 u"show-status dark red 35 | Data in memory! CLEAR it..."_s};
    // Write asks this question because the test has cleared the modified flag. After No nothing
    // else may appear, not even a second sound.
    QTest::newRow("write")
        << QList<int>{2, 901, 'W', 'w'} << true
        << QStringList{
               u"sound WAVE_2"_s,
               u"box Question | QuorvelW - Write | QUORVEL.OQX has NOT been modified! Save anyways? -> No"_s};
    // Unlike Write, Klear answers a No with a further sound.
    QTest::newRow("klear")
        << QList<int>{6, 905, 'K', 'k'} << true
        << QStringList{u"sound WAVE_1"_s,
                       u"box Question | QuorvelW - Clear | Clear QUORVEL.OQX from memory? -> No"_s,
                       u"sound WAVE_2"_s};
    QStringList quit{u"sound WAVE_1"_s, u"box Question | QuorvelW | Quit! Are you sure? -> No"_s};
    // A declined Quit is followed by ten flashes, each with a wait of one, which makes 2 + 20 = 22
    // transcript lines in total.
    for (int i = 0; i < 10; ++i) quit << u"flash"_s << u"wait 1"_s;
    // The last id, 27, is the code of the Esc key.
    QTest::newRow("quit") << QList<int>{7, 914, 'Q', 'q', 'X', 'x', 27} << true << quit;
}

void DispatcherTest::everySourceReachesItsCommand() {
    QFETCH(QList<int>, ids);
    QFETCH(bool, asks);
    QFETCH(QStringList, heard);
    for (int id : ids) {
        // A new fixture for each id keeps the transcript, the queued answers and the store of one
        // id from leaking into the next.
        CommandFixture f;
        f.initialise();
        f.fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // Set after filling, so the flag is false whatever filling did to it. With the flag true,
        // Find would be refused with a notice and Write's question would not say that the file has
        // not been modified.
        f.app.session.modified = false;
        if (asks) f.rec.ui.boxAnswers = {Answer::No};
        recordProcedures(f);
        dispatchCommand(f.app, id);
        // One row covers several ids, so the failure message has to name the id along with the
        // transcript it produced.
        QVERIFY2(f.rec.transcript == heard,
                 qPrintable(QStringLiteral("id %1: ").arg(id) +
                            f.rec.transcript.join(QStringLiteral(" / "))));
    }
}

void DispatcherTest::guardsRefuseInOrder_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("printer");
    QTest::addColumn<QStringList>("expected");
    const QString no = QStringLiteral("sound WAVE_2");
    QTest::newRow("view, empty")
        << int('v') << 0 << false << true
        << QStringList{no, QStringLiteral("show-status dark red 35 | View - No data in memory!")};
    // Both conditions fail in this row, and only the message about the missing data may appear.
    // That fixes the order: items are checked before the printer.
    QTest::newRow("print, empty, no printer: items first")
        << 903 << 0 << false << false
        << QStringList{no, QStringLiteral("show-status dark red 35 | Print - No data in memory!")};
    QTest::newRow("print, no printer")
        << 230 << 2 << false << false
        << QStringList{no, QStringLiteral("show-status dark red 35 | PRINTER not ready!")};
    // Two items are present, so the modified flag alone causes the refusal. This guard reports
    // through a box that has to be acknowledged, not through a status text.
    QTest::newRow("find, modified")
        << int('F') << 2 << true << true
        << QStringList{no,
                       QStringLiteral("box Notice | QuorvelW - Find | Data has been modified!\r\n"
                                      "SAVE first && try again ... -> Ok")};
    // One item is enough for the other commands but one short of what Sort needs, so this row
    // tests the limit itself.
    QTest::newRow("sort, one item")
        << 909 << 1 << false << true
        << QStringList{no, QStringLiteral(
                               "show-status dark red 35 | Sort - Needs at least 2 items to SORT!")};
    QTest::newRow("klear, empty")
        << 6 << 0 << false << true
        << QStringList{no, QStringLiteral("show-status dark red 35 | Clear - No data in memory!")};
    QTest::newRow("size, empty")
        << int('z') << 0 << false << true
        << QStringList{no, QStringLiteral("show-status dark red 35 | Size - No data in memory!")};
    // An id that names its field directly skips the popup but must still pass the command's guard.
    QTest::newRow("modify, empty")
        << 220 << 0 << false << true
        << QStringList{no, QStringLiteral("show-status dark red 35 | Modify - No data in memory!")};
    // Unknown ids are ignored in silence: the transcript stays empty, without even a refusal
    // sound.
    QTest::newRow("not in the table: D") << int('D') << 0 << false << true << QStringList{};
    QTest::newRow("not in the table: 999") << 999 << 2 << false << true << QStringList{};
    QTest::newRow("load ascii does nothing") << 34 << 2 << false << true << QStringList{};
}

void DispatcherTest::guardsRefuseInOrder() {
    QFETCH(int, id);
    QFETCH(int, items);
    QFETCH(bool, modified);
    QFETCH(bool, printer);
    QFETCH(QStringList, expected);
    CommandFixture f;
    f.initialise();
    // With 0 items the loop does not run and the store stays empty, which is the state the "No
    // data" rows need.
    for (int i = 0; i < items; ++i) f.fill({QStringLiteral("item %1").arg(i)});
    // Comes after the fills so that the row's value is the one the guards see.
    f.app.session.modified = modified;
    f.rec.printer.isReady = printer;
    // With stubs installed, a command that slipped past its guard would add a popup, sound or
    // "run" line and fail the comparison.
    recordProcedures(f);

    dispatchCommand(f.app, id);

    QCOMPARE(f.rec.transcript, expected);
}

// Popups are centred on the main window; positions 0 and 1 (title, separator, dismissal)
// refuse; a choice's own item number never reaches the dispatcher (2 is not Write).
void DispatcherTest::popupChoices_data() {
    // The second column is the position the popup reports back, which is the same number the
    // procedures were installed under.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("expected");
    // The position and arrow are shared by all popups here; the view and sortOn texts already
    // include them, while utils has them added in each row.
    const QString at = QStringLiteral(" @ 276,240 -> ");
    const QString view = QStringLiteral("popup VIEW|-|Inde&X|&Item") + at;
    const QString utils = QStringLiteral(
        "popup UTILS|-|&Free Space|&Copy File(s)|&Kill File(s)|Re&Name File|&Make "
        "Folder|&Directory [Change]");
    const QString sortOn = QStringLiteral("popup SORT on|-|&Recipe|&Category|&Source") + at;
    QTest::newRow("view index") << int('V') << 2 << QStringList{view + "2", "run view-index"};
    QTest::newRow("view item") << 902 << 3 << QStringList{view + "3", "run view-item"};
    QTest::newRow("view title") << 902 << 0 << QStringList{view + "0", "sound WAVE_2"};
    QTest::newRow("view separator") << 902 << 1 << QStringList{view + "1", "sound WAVE_2"};
    // A result of -1 means that the popup could not be shown. It ends the command without the
    // refusal sound, unlike positions 0 and 1.
    QTest::newRow("view cannot show") << 902 << -1 << QStringList{view + "-1"};
    QTest::newRow("print item") << int('p') << 3
                                << QStringList{
                                       QStringLiteral("popup PRINT|-|Inde&X|&Item") + at + "3",
                                       "run print-items"};
    // For field popups the kind is the position minus 1: position 4, the Source entry, must arrive
    // as kind 3.
    QTest::newRow("modify source")
        << int('m') << 4
        << QStringList{QStringLiteral("popup MODIFY|-|&Recipe|&Category|&Source") + at + "4",
                       "run modify 3"};
    QTest::newRow("find category")
        << 908 << 3
        << QStringList{QStringLiteral("popup FIND|-|&Recipe|&Category|&Source") + at + "3",
                       "run find 2"};
    QTest::newRow("find dismissed")
        << 908 << 0
        << QStringList{QStringLiteral("popup FIND|-|&Recipe|&Category|&Source") + at + "0",
                       "sound WAVE_2"};
    // Sort and Utilities sound a cue before their popup opens; the View, Print, Modify and Find
    // rows expect the popup as the first line.
    QTest::newRow("sort recipe, cue first")
        << int('s') << 2 << QStringList{"sound WAVE_1", sortOn + "2", "run sort 1"};
    QTest::newRow("sort title") << 909 << 0
                                << QStringList{"sound WAVE_1", sortOn + "0", "sound WAVE_2"};
    QTest::newRow("utilities free space")
        << int('u') << 2 << QStringList{"sound WAVE_1", utils + at + "2", "run free-space"};
    // Position 7 is the last of the six utilities, so this row would catch a table that ends one
    // entry too early.
    QTest::newRow("utilities directory")
        << 910 << 7 << QStringList{"sound WAVE_1", utils + at + "7", "run change-directory"};
    QTest::newRow("utilities title")
        << 910 << 0 << QStringList{"sound WAVE_1", utils + at + "0", "sound WAVE_2"};
}

void DispatcherTest::popupChoices() {
    QFETCH(int, id);
    QFETCH(int, choice);
    QFETCH(QStringList, expected);
    CommandFixture f;
    f.initialise();
    // Two items are the least that lets Sort past its guard, and the cleared modified flag below
    // lets Find through.
    f.fill({QStringLiteral("a"), QStringLiteral("b")});
    f.app.session.modified = false;
    recordProcedures(f);
    f.rec.ui.popupAnswers = {choice};

    dispatchCommand(f.app, id);

    QCOMPARE(f.rec.transcript, expected);
}

// Checks that the room left follows the capacity the program was initialised with, not a fixed
// number.
void DispatcherTest::sizeReport() {
    CommandFixture f;
    installShellCommands(f.app);
    // With this argument the expected capacity is 120 + 5880 = 6000, whereas the tests that call
    // initialise() without one expect 16000.
    f.initialise(1048576);
    QStringList names;
    for (int i = 0; i < 120; ++i) names << QStringLiteral("r%1").arg(i);
    f.fill(names);

    dispatchCommand(f.app, 'Z');

    QCOMPARE(f.rec.transcript,
             (QStringList{QStringLiteral("sound WAVE_1"),
                          QStringLiteral(
                              "show-status blue 70 | Files in Memory: 120      Room Left: 5880")}));
    // The time that passed must equal the 70 given in the status line, so the command lasts as
    // long as its text is shown.
    QCOMPARE(f.rec.elapsedTicks(), 70);
    QCOMPARE(f.app.session.commandTitle(), QStringLiteral("Read"));  // Size's ended with it
}

void DispatcherTest::klear_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("itemsAfter");
    QTest::newRow("yes") << Answer::Yes << 0;
    QTest::newRow("no") << Answer::No << 2;
}

// Klear keeps an earlier unsaved change on record.
void DispatcherTest::klear() {
    QFETCH(Answer, answer);
    QFETCH(int, itemsAfter);
    CommandFixture f;
    installShellCommands(f.app);
    f.initialise();
    f.fill({QStringLiteral("a"), QStringLiteral("b")});
    // Set to true so that the last check means something: the flag must survive both Yes and No.
    f.app.session.modified = true;
    // The question names the file the items came from, not the name last chosen.
    f.holdFile(QStringLiteral("Soups.oqx"));
    // Makes the chosen name differ from the held one. The question must still show Soups.oqx, in
    // capitals as SOUPS.OQX.
    f.app.session.file.chosen(f.dirPath(), QStringLiteral("Quorvel.oqx"));
    f.rec.ui.boxAnswers = {answer};

    dispatchCommand(f.app, 'k');

    QStringList expected{
        QStringLiteral("sound WAVE_1"),
        QStringLiteral("box Question | QuorvelW - Clear | Clear SOUPS.OQX from memory? -> ") +
            answerName(answer)};
    if (answer == Answer::No) expected << QStringLiteral("sound WAVE_2");
    QCOMPARE(f.rec.transcript, expected);
    QCOMPARE(f.app.store.itemCount(), itemsAfter);
    // Yes drops the file path along with the items; No must keep both.
    QCOMPARE(f.app.session.file.path().isEmpty(), answer == Answer::Yes);
    QCOMPARE(f.app.session.modified, true);
}

// The first Klear also clears the file name, so the second question is built around an empty name
// and has two blanks between "Clear" and "from".
void DispatcherTest::klearTwiceShowsTwoBlanks() {
    CommandFixture f;
    installShellCommands(f.app);
    f.initialise();
    f.fill({QStringLiteral("a")});
    // One answer for each of the two questions.
    f.rec.ui.boxAnswers = {Answer::Yes, Answer::Yes};
    dispatchCommand(f.app, 905);
    // Without a new item the second Klear would be refused for lack of data and never get to its
    // question.
    f.fill({QStringLiteral("new")});  // as after a new Input
    // Drops the lines of the first Klear so that the comparison sees the second one alone.
    f.rec.clearTranscript();

    dispatchCommand(f.app, 905);

    QCOMPARE(f.rec.transcript,
             (QStringList{
                 QStringLiteral("sound WAVE_1"),
                 QStringLiteral("box Question | QuorvelW - Clear | Clear  from memory? -> Yes")}));
}

void DispatcherTest::inputOnEmptyStore_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("entered");
    QTest::newRow("yes starts entry") << Answer::Yes << true;
    QTest::newRow("no does nothing more") << Answer::No << false;
}

void DispatcherTest::inputOnEmptyStore() {
    QFETCH(Answer, answer);
    QFETCH(bool, entered);
    CommandFixture f;
    f.initialise();
    // The store is deliberately left unfilled. The stub for entry shows whether the dispatcher
    // went on after the question.
    recordProcedures(f);
    f.rec.ui.boxAnswers = {answer};

    dispatchCommand(f.app, 10);

    QStringList expected{
        QStringLiteral("sound WAVE_1"),
        QStringLiteral(
            "box Question | QuorvelW - Input | NO data in memory!\r\nStart new file? -> ") +
            answerName(answer)};
    // Yes leads on to entry; No ends the command with no further line, not even the second sound
    // that Klear gives.
    if (entered) expected << QStringLiteral("run enter-item");
    QCOMPARE(f.rec.transcript, expected);
}

// Typing a blank opens the about box, "!" starts the command line; Esc and Ctrl+G quit.
void DispatcherTest::aboutTerminalAndNothing_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("blank") << int(' ')
                           << QStringList{"sound WAVE_1",
                                          "about Quorvel v6.0#QuorvelW | [Max Recipes: 16000]"};
    QTest::newRow("exclamation mark") << int('!') << QStringList{"sound WAVE_1", "terminal"};
    QTest::newRow("esc")
        << 27 << QStringList{"sound WAVE_1", "box Question | QuorvelW | Quit! Are you sure? -> No",
                             "flash",        "wait 1",
                             "flash",        "wait 1",
                             "flash",        "wait 1",
                             "flash",        "wait 1",
                             "flash",        "wait 1",
                             "flash",        "wait 1",
                             "flash",        "wait 1",
                             "flash",        "wait 1",
                             "flash",        "wait 1",
                             "flash",        "wait 1"};
    // Code 5 is both Ctrl+E and the menu number of Size, so typing the one has the effect of the
    // other. One item leaves 16000 - 1 = 15999.
    QTest::newRow("ctrl+e is size")
        << 5
        << QStringList{"sound WAVE_1",
                       "show-status blue 70 | Files in Memory: 1      Room Left: 15999"};
}

void DispatcherTest::aboutTerminalAndNothing() {
    QFETCH(int, id);
    QFETCH(QStringList, expected);
    CommandFixture f;
    installShellCommands(f.app);
    f.initialise();
    f.fill({QStringLiteral("a")});
    f.app.session.modified = false;
    // Quit is the only command among these rows that asks a question.
    if (id == 27) f.rec.ui.boxAnswers = {Answer::No};
    const QString title = QStringLiteral("Earlier");
    // Puts a recognisable title in place beforehand, so the final check can tell a title that was
    // restored from one that was merely cleared.
    f.runUnderTitle(title);

    dispatchCommand(f.app, id);

    QCOMPARE(f.rec.transcript, expected);
    QCOMPARE(f.app.session.commandTitle(), title);  // a command's own title ends with it
}

void DispatcherTest::help_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("inCurrent");
    QTest::addColumn<bool>("installed");
    // %1 stands for the fixture's directory and %2 for the installed data directory. Both are
    // temporary paths known only at run time, so the test fills them in.
    QTest::addColumn<QString>("last");
    QTest::newRow("contents") << 30 << true << false << "help %1QUORVEL.HLP contents";
    QTest::newRow("toolbar") << 913 << true << false << "help %1QUORVEL.HLP contents";
    QTest::newRow("help on help") << int('h') << true << false << "help %1QUORVEL.HLP help-on-help";
    // The file exists in both places, and the path in the transcript shows that the current
    // directory wins.
    QTest::newRow("current before installed")
        << 30 << true << true << "help %1QUORVEL.HLP contents";
    QTest::newRow("installed") << int('c') << false << true << "help %2QUORVEL.HLP contents";
    QTest::newRow("installed, help on help")
        << 31 << false << true << "help %2QUORVEL.HLP help-on-help";
    QTest::newRow("missing") << int('c') << false << false
                             << "show-status dark red 35 | Can't find QUORVEL.HLP!";
    QTest::newRow("missing, help on help")
        << 31 << false << false << "show-status dark red 35 | Can't find QUORVEL.HLP!";
}

// The help file is looked for in the current directory, then where the program installed it.
void DispatcherTest::help() {
    QFETCH(int, id);
    QFETCH(bool, inCurrent);
    QFETCH(bool, installed);
    QFETCH(QString, last);
    CommandFixture f;
    installShellCommands(f.app);
    f.initialise();
    QTemporaryDir share;
    // The expected text puts the file name straight after this value, so the slash at the end has
    // to be part of it.
    f.rec.host.dataDirectory = share.path() + QLatin1Char('/');
    if (inCurrent) f.writeFile(QStringLiteral("QUORVEL.HLP"), "<html></html>");
    // Opening for writing creates an empty file, which is enough because only its presence matters
    // here. The QFile closes at the end of this block, before the command looks for the file.
    if (installed) {
        QFile file(share.filePath(QStringLiteral("QUORVEL.HLP")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    dispatchCommand(f.app, id);

    const bool found = inCurrent || installed;
    // The first sound already depends on whether the file was found. The replacements work on a
    // copy of the row's text, since replace changes the string it is called on; the "missing" rows
    // have no placeholder and stay as they are.
    QCOMPARE(f.rec.transcript,
             (QStringList{found ? QStringLiteral("sound WAVE_1") : QStringLiteral("sound WAVE_2"),
                          QString(last)
                              .replace(QLatin1String("%1"), f.dirPath())
                              .replace(QLatin1String("%2"), f.rec.host.dataDirectory)}));
}

// A command that arrives while another one runs (typed during a timed status text, which
// takes no input until it ends) is carried out after it.
void DispatcherTest::commandsDoNotOverlap() {
    CommandFixture f;
    f.initialise();
    // One item lets Input start without its question and lets Size past its guard.
    f.fill({QStringLiteral("a")});
    installShellCommands(f.app);
    CommandRunner runner(f.app);
    // Replaces the Input procedure with one that issues a second command from inside the first.
    // The lambda refers to the runner and the fixture by reference, and both outlive the call
    // below.
    f.app.commands.install(Command::Input, [&] {
        runner.command('z');
        f.rec.transcript << QStringLiteral("entry ends");
    });

    runner.command('i');

    // If Size had run inside Input, its sound and status text would stand before "entry ends". The
    // comparison comes right after the call, so the delayed command must have been carried out
    // before the outer command() returned.
    QCOMPARE(f.rec.transcript,
             (QStringList{QStringLiteral("entry ends"), QStringLiteral("sound WAVE_1"),
                          QStringLiteral(
                              "show-status blue 70 | Files in Memory: 1      Room Left: 15999")}));
}

// A command that fails past every guard must not leave the runner taking no commands.
void DispatcherTest::runnerRecoversFromAnEscapingFailure() {
    CommandFixture f;
    f.initialise();
    f.fill({QStringLiteral("a")});
    installShellCommands(f.app);
    CommandRunner runner(f.app);
    f.app.commands.install(Command::Input, [] { throw std::runtime_error("escaped"); });
    // The runner must pass the exception on to its caller and not swallow it.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, runner.command('i'));

    // Shows that the runner left its busy state while the exception passed through; otherwise this
    // command would be held back and the transcript would stay empty.
    runner.command('z');

    QCOMPARE(f.rec.transcript,
             (QStringList{QStringLiteral("sound WAVE_1"),
                          QStringLiteral(
                              "show-status blue 70 | Files in Memory: 1      Room Left: 15999")}));
}

// No GUI application is created, since sounds, boxes and popups go to the recorder. The moc output
// is included after this line because a class with Q_OBJECT is defined in a source file here, not
// in a header.
QTEST_GUILESS_MAIN(DispatcherTest)
#include "tst_dispatcher.moc"
