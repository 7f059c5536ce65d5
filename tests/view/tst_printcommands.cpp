// SPDX-License-Identifier: GPL-3.0-or-later
// Print Index and Print Item on the recording double: rows, page breaks, headers, the
// per-item questions and the printer that cannot be opened.

#include <QTest>

#include "CommandFixture.h"
#include "StoreHelpers.h"
#include "view/PrintIndex.h"
#include "view/PrintItems.h"

using namespace quorvel;
using namespace quorvel::testing;

// Runs the two print commands against a printer that records its calls, then compares the recorded
// text with what a sheet should hold. A test fills the store through readItems, queues the answers
// the user would give, calls printIndex or printItems, and reads f.rec. Order matters: answers and
// printer settings have to be in place before the call, because the command runs to its end inside
// it. The small builders before the tests spell out the expected rows, so the layout is written
// down once and the tests vary the item numbers and starting rows.
class PrintCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void indexOfThreeItems();
    void pageBreakAfter66();
    void largestNumberFitsItsColumns();
    void longFileNameIsOverwritten();
    void markedItemPrintsItsByte();
    void printerThatCannotOpen();
    void aJobThatFailsStopsAndSaysSo_data();
    void aJobThatFailsStopsAndSaysSo();
    void itemsFromTheLastItem();
    void itemsCancelledAfterSomeYes();
    void elevenItemsFillTheSheet();
    void questionShowsTheRecipeTrimmedInUpperCase();
    void itemsAllDeclinedPrintNothing();
    void itemsPromptRefusals_data();
    void itemsPromptRefusals();
};

namespace {

// Columns count from 0: the page number sits at 41 to 43 and the time starts at 59, however long
// the name and count before them are. The whole line is 86 characters with its closing space. The
// clock's time is fixed, which lets the text be compared exactly.
const QString Header = QStringLiteral(
    "notes.oqx (3 files)                      -1-               09:05:03    Mon, Dec 21/26 ");

// Gives the command the state it expects: a started store, n items, a current file and the menu's
// title, which the command's own title must give back. With n = 0 the store is ready but empty,
// for a test that appends its own line. It returns void because QVERIFY leaves a function with a
// plain return.
void readItems(CommandFixture& f, int n, const QString& title = QStringLiteral("Print")) {
    f.initialise();
    for (int i = 1; i <= n; ++i)
        QVERIFY(f.app.store.append(item(QStringLiteral("Recipe %1").arg(i))));
    f.holdFile(QStringLiteral("notes.oqx"));
    f.runUnderTitle(title);
    // The heading takes its date from this text, so a fixed one keeps the expected lines
    // independent of the day the test runs.
    f.app.display.dateText = QStringLiteral("Mon, Dec 21/26");
}

// The number is right-aligned in five columns, then come one blank and the 75 characters of the
// item, 81 in all. The row is passed separately because it restarts at 3 on a new page: item 66 is
// on row 68, item 67 on row 3.
QString indexRow(int row, int number) {
    return QStringLiteral("print-text 0,%1 | ").arg(row) +
           QString::number(number).rightJustified(5) + QLatin1Char(' ') +
           QString::fromLatin1(item(QStringLiteral("Recipe %1").arg(number)));
}

// As wide as the heading line, 86 characters.
QString rule() {
    return QString(86, QLatin1Char('-'));
}

// One item takes six rows, the closing rule included, so a block that starts at row 3 ends at row
// 8 and the next starts at row 9. The category, source and page are the ones item() gives its
// lines; the recipe is passed in because tests vary it.
QStringList block(int row, int n, const QString& recipe) {
    QStringList rows;
    const QStringList lines{
        QStringLiteral("Item #%1").arg(n), QStringLiteral("  Recipe: ") + recipe,
        QStringLiteral("Category: Cat"),   QStringLiteral("  Source: Book"),
        QStringLiteral("    Page #1"),     rule()};
    for (const QString& line : lines)
        rows << QStringLiteral("print-text 0,%1 | ").arg(row++) + line;
    return rows;
}

// The recorder adds the answer it gave to the question's text, so a match proves both what was
// asked and which queued answer was used up.
QString offer(int n, const QString& shownRecipe, Answer answer) {
    return QStringLiteral("box ThreeWay | QuorvelW - Print Item | File #%1 is ").arg(n) +
           shownRecipe + QStringLiteral("! Print this one? -> ") + answerName(answer);
}

// The number of digits in the count shows up twice: as it is, and inside the third value. For 5
// items that is 1 and (21 + 1 + 1) * 10 = 230. The chained arg calls fill the lowest marker left,
// so their order has to follow %1, %2, %3.
QString startPrompt(int count) {
    const int digits = int(QString::number(count).size());
    return QStringLiteral(
               "input-string Print Item | [between 1 - %1] | Enter Starting Item # |  | %2 | %3 | "
               "80")
        .arg(count)
        .arg(digits)
        .arg((21 + 1 + digits) * 10);
}

}  // namespace

void PrintCommandsTest::indexOfThreeItems() {
    CommandFixture f;
    readItems(f, 3);

    printIndex(f.app);

    // The whole transcript is compared, so an extra call or a changed order fails as surely as a
    // wrong row. After a good print the cursor goes back before the status line is cleared; after
    // a failure it is the other way round.
    QCOMPARE(f.rec.transcript,
             (QStringList{QStringLiteral("cursor wait"),
                          QStringLiteral("status blue | Printing ... NOTES.OQX"),
                          QStringLiteral("print-begin Print Index | 96 x 72 -> true"),
                          QStringLiteral("print-text 0,1 | ") + Header, indexRow(3, 1),
                          indexRow(4, 2), indexRow(5, 3), QStringLiteral("print-end"),
                          QStringLiteral("cursor arrow"), QStringLiteral("clear-status")}));
    QCOMPARE(f.app.session.commandTitle(), QStringLiteral("Print"));  // its own title ended with it
}

void PrintCommandsTest::pageBreakAfter66() {
    CommandFixture f;
    // One more than a page holds: rows 3 to 68 take 66 items, which leaves item 67 alone on page
    // 2.
    readItems(f, 67);

    printIndex(f.app);

    const QStringList t = f.rec.transcript;
    const qsizetype lastOfPage1 = t.indexOf(indexRow(68, 66));
    // indexOf gives -1 when the row is missing, and mid would then compare the start of the
    // transcript, so this check comes first.
    QVERIFY(lastOfPage1 > 0);
    QCOMPARE(t.mid(lastOfPage1 + 1, 3),
             (QStringList{
                 QStringLiteral("print-new-page"),
                 QStringLiteral(
                     "print-text 0,1 | notes.oqx (67 files)                     -2-               "
                     "09:05:03    Mon, Dec 21/26 "),
                 indexRow(3, 67)}));
    // The count matches whole entries, so no further page may be started after the last item.
    QCOMPARE(t.count(QStringLiteral("print-new-page")), 1);
}

void PrintCommandsTest::largestNumberFitsItsColumns() {
    CommandFixture f;
    readItems(f, CapacityCeiling);
    // The page and row numbers further down are worked out for 16000 items; if the ceiling
    // changes, this fails first and shows why.
    QCOMPARE(f.app.store.itemCount(), 16000);

    printIndex(f.app);

    const QStringList t = f.rec.transcript;
    // 242 full pages hold 242 x 66 = 15972 items and the last 28 go on one more. The first page
    // needs no new-page call, so there is one call fewer than there are pages.
    QCOMPARE(t.count(QStringLiteral("print-new-page")), 242);  // 243 pages
    // Page 243 begins with item 66 x 242 + 1.
    QCOMPARE(t.mid(t.lastIndexOf(QStringLiteral("print-new-page")) + 2, 1),
             QStringList{indexRow(3, 15973)});
    // Three entries follow the last row: print-end, the arrow cursor and clear-status. Item 16000
    // is the 28th on its page, 16000 - 15972, which puts it on row 3 + 27 = 30.
    QCOMPARE(t.at(t.size() - 4), indexRow(30, 16000));
    // Written out in full rather than built by indexRow: five digits leave no blank in front, and
    // the number still keeps its one blank before the recipe.
    QVERIFY(t.at(t.size() - 4).startsWith(QStringLiteral("print-text 0,30 | 16000 Recipe 16000")));
}

void PrintCommandsTest::longFileNameIsOverwritten() {
    CommandFixture f;
    readItems(f, 2);
    // Replaces the name readItems set; the items stay as they are. The name has 47 characters, so
    // it runs past column 41, where the page number goes.
    f.app.session.file.chosen(f.dirPath(),
                              QStringLiteral("a-very-long-index-file-name-for-the-kitchen.oqx"));

    printIndex(f.app);

    // The page number is written over the line instead of being moved along: the first 41
    // characters stay, "en." gives way to "-1-", and "oqx" follows at once.
    QCOMPARE(f.rec.lines(QStringLiteral("print-text 0,1 ")),
             QStringList{QStringLiteral(
                 "print-text 0,1 | a-very-long-index-file-name-for-the-kitch-1-oqx (2 files)  "
                 "09:05:03    Mon, Dec 21/26 ")});
}

void PrintCommandsTest::markedItemPrintsItsByte() {
    CommandFixture f;
    readItems(f, 3);
    quorvel::testing::markForDeletion(f.app.store, 2);

    printIndex(f.app);

    // Item 2 is on row 4. The blank after the row number keeps longer row numbers out of the
    // match, and value(0) gives an empty string if no row was printed, so the check fails with a
    // message instead of reading past the list.
    const QString row = f.rec.lines(QStringLiteral("print-text 0,4 ")).value(0);
    // Marking changes the first byte of the stored line, so "Recipe" loses its R. The index prints
    // the item with that byte and does not leave it out.
    QVERIFY2(row.startsWith(QStringLiteral("print-text 0,4 |     2 ") + QChar(0xFB) +
                            QStringLiteral("ecipe 2")),
             qPrintable(row));
}

void PrintCommandsTest::printerThatCannotOpen() {
    CommandFixture f;
    readItems(f, 3);
    f.rec.printer.opens = false;

    printIndex(f.app);

    // A document that was never begun is neither ended nor cancelled: the command goes straight
    // from the failed begin to clearing up and the message.
    QCOMPARE(f.rec.transcript,
             (QStringList{QStringLiteral("cursor wait"),
                          QStringLiteral("status blue | Printing ... NOTES.OQX"),
                          QStringLiteral("print-begin Print Index | 96 x 72 -> false"),
                          QStringLiteral("clear-status"), QStringLiteral("cursor arrow"),
                          QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status red 35 | Printer Probs!!!")}));
}

void PrintCommandsTest::aJobThatFailsStopsAndSaysSo_data() {
    QTest::addColumn<bool>("items");
    QTest::addColumn<int>("pagesTaken");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("failed");  // the printer's last word before the message
    // The job would end well here, so the failure can come from nothing but the page. The other
    // two rows have it the other way round.
    QTest::newRow("index: a later page cannot be made") << false << 1 << true << "print-cancel";
    QTest::newRow("index: the job never reaches the spooler")
        << false << -1 << false << "print-end -> false";
    QTest::newRow("items: the job never reaches the spooler")
        << true << -1 << false << "print-end -> false";
}

// A spooler that dies, or a page the printer cannot take: the command stops there and says
// the printer's problem instead of what it says after a good print.
void PrintCommandsTest::aJobThatFailsStopsAndSaysSo() {
    QFETCH(bool, items);
    QFETCH(int, pagesTaken);
    QFETCH(bool, ends);
    QFETCH(QString, failed);
    CommandFixture f;
    // 200 items make four pages of index, so there are three page breaks: the first is taken and
    // the second can fail with rows still left to print.
    readItems(f, 200);
    f.rec.printer.pagesTaken = pagesTaken;
    f.rec.printer.ends = ends;
    if (items) {
        // Starting at the last item means a single question, so one answer is enough to get a
        // document going.
        f.rec.velkit.inputAnswers = {QStringLiteral("200")};
        f.rec.ui.boxAnswers = {Answer::Yes};
        printItems(f.app);
    } else {
        printIndex(f.app);
    }

    const QStringList t = f.rec.transcript;
    const qsizetype at = t.indexOf(failed);
    QVERIFY2(at > 0, qPrintable(t.join(u'\n')));
    // Compared to the very end of the transcript: once the printer has failed, nothing but the
    // clearing up and the message may follow, whichever command ran and whichever step failed.
    QCOMPARE(t.mid(at + 1),
             (QStringList{QStringLiteral("clear-status"), QStringLiteral("cursor arrow"),
                          QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status red 35 | Printer Probs!!!")}));
    if (pagesTaken == 1) {  // nothing drawn after the page that failed, no second try
        QCOMPARE(t.count(QStringLiteral("print-new-page -> false")), 1);
        QVERIFY(!t.contains(QStringLiteral("print-end")));
        // The cancel comes directly after the refused page, with no heading or row between them.
        QCOMPARE(t[at - 1], QStringLiteral("print-new-page -> false"));
        QCOMPARE(t.count(QStringLiteral("print-new-page")), 1);
    }
}

void PrintCommandsTest::itemsFromTheLastItem() {
    CommandFixture f;
    readItems(f, 5);
    f.rec.velkit.inputAnswers = {QStringLiteral("5")};
    f.rec.ui.boxAnswers = {Answer::Yes};

    printItems(f.app);

    // All the questions are settled before print-begin, so no document is open while the user is
    // being asked. After the last item there is nothing more to offer and printing starts by
    // itself. The heading has blanks where the index has its page number.
    QCOMPARE(f.rec.transcript,
             (QStringList{
                  startPrompt(5) + QStringLiteral(" -> 5"), QStringLiteral("redraw"),
                  QStringLiteral("check-value 1 5 | 5 -> true"), QStringLiteral("sound WAVE_1"),
                  offer(5, QStringLiteral("RECIPE 5"), Answer::Yes),
                  QStringLiteral("status blue | adding ... Item #5"), QStringLiteral("cursor wait"),
                  QStringLiteral("status blue | Printing ... Items"),
                  QStringLiteral("print-begin Print Item | 96 x 72 -> true"),
                  QStringLiteral(
                      "print-text 0,1 | notes.oqx (5 files)                                        "
                      "09:05:03    Mon, Dec 21/26 "),
                  QStringLiteral("print-text 0,2 | ") + rule()} +
              block(3, 5, QStringLiteral("Recipe 5")) +
              QStringList{QStringLiteral("print-end"), QStringLiteral("cursor arrow"),
                          QStringLiteral("clear-status")}));
    QCOMPARE(f.app.session.commandTitle(), QStringLiteral("Print"));  // its own title ended with it
}

void PrintCommandsTest::itemsCancelledAfterSomeYes() {
    CommandFixture f;
    readItems(f, 9);
    f.rec.velkit.inputAnswers = {QStringLiteral("2")};
    // Cancel ends the questions but keeps what was chosen before it: items 6 to 9 are not offered,
    // and items 2 and 4 are still printed.
    f.rec.ui.boxAnswers = {Answer::Yes, Answer::No, Answer::Yes, Answer::Cancel};

    printItems(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("box")),
             (QStringList{offer(2, QStringLiteral("RECIPE 2"), Answer::Yes),
                          offer(3, QStringLiteral("RECIPE 3"), Answer::No),
                          offer(4, QStringLiteral("RECIPE 4"), Answer::Yes),
                          offer(5, QStringLiteral("RECIPE 5"), Answer::Cancel)}));
    const QStringList printed = f.rec.lines(QStringLiteral("print-text"));
    // The heading and the rule below it, then two blocks of six rows.
    QCOMPARE(printed.size(), 2 + 12);
    // Blocks follow one another without a gap for the declined item: item 4 starts at row 9,
    // directly below item 2.
    QCOMPARE(printed.mid(2),
             block(3, 2, QStringLiteral("Recipe 2")) + block(9, 4, QStringLiteral("Recipe 4")));
}

void PrintCommandsTest::elevenItemsFillTheSheet() {
    CommandFixture f;
    readItems(f, 20);
    f.rec.velkit.inputAnswers = {QStringLiteral("3")};
    // Eleven blocks of six rows below the two heading rows come to 68, the last row used. The
    // questions stop there by themselves, although items 14 to 20 are left.
    f.rec.ui.boxAnswers = QList<Answer>(11, Answer::Yes);

    printItems(f.app);

    const QStringList offers = f.rec.lines(QStringLiteral("box"));
    QCOMPARE(offers.size(), 11);
    QCOMPARE(offers.last(), offer(13, QStringLiteral("RECIPE 13"), Answer::Yes));
    const QStringList printed = f.rec.lines(QStringLiteral("print-text"));
    QCOMPARE(printed.size(), 68);
    // The eleventh block starts at row 3 + 10 x 6 = 63, so its closing rule falls on row 68.
    QCOMPARE(printed.last(), QStringLiteral("print-text 0,68 | ") + rule());
    QCOMPARE(f.rec.lines(QStringLiteral("print-begin")).size(), 1);
}

void PrintCommandsTest::questionShowsTheRecipeTrimmedInUpperCase() {
    CommandFixture f;
    readItems(f, 0);
    QByteArray line = item(QString());
    // The new text is 11 characters, as long as the part it replaces, so the later fields keep
    // their columns. The two blanks in front are what the trimming has to remove.
    line.replace(0, 11, "  apple pie");
    QVERIFY(f.app.store.append(line));
    f.rec.velkit.inputAnswers = {QStringLiteral("1")};
    f.rec.ui.boxAnswers = {Answer::Yes};

    printItems(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("box")),
             QStringList{offer(1, QStringLiteral("APPLE PIE"), Answer::Yes)});
    // The printed block trims the recipe too but leaves its letters as stored; the capitals belong
    // to the question.
    QVERIFY(f.rec.transcript.contains(QStringLiteral("print-text 0,4 |   Recipe: apple pie")));
}

void PrintCommandsTest::itemsAllDeclinedPrintNothing() {
    CommandFixture f;
    readItems(f, 3);
    f.rec.velkit.inputAnswers = {QStringLiteral("1")};
    f.rec.ui.boxAnswers = {Answer::No, Answer::No, Answer::No};

    printItems(f.app);

    QCOMPARE(f.rec.lines(QStringLiteral("box")).size(), 3);
    // The prefix covers begin, text and end alike: with nothing chosen, no document is opened at
    // all. The status line stays untouched as well, as nothing was added.
    QCOMPARE(f.rec.lines(QStringLiteral("print")), QStringList());
    QCOMPARE(f.rec.lines(QStringLiteral("status")), QStringList());
}

// An empty answer is refused before the range is looked at, so neither the redraw nor the check
// appears. For 3 items, 4 is the first number past the end. In both cases no question is asked and
// the prompt does not come back.
void PrintCommandsTest::itemsPromptRefusals_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("after");  // what follows the prompt
    QTest::newRow("empty answer") << "" << QStringList{QStringLiteral("sound WAVE_2")};
    QTest::newRow("out of range") << "4"
                                  << QStringList{QStringLiteral("redraw"),
                                                 QStringLiteral("check-value 1 3 | 4 -> false")};
}

void PrintCommandsTest::itemsPromptRefusals() {
    QFETCH(QString, answer);
    QFETCH(QStringList, after);
    CommandFixture f;
    readItems(f, 3);
    f.rec.velkit.inputAnswers = {answer};

    printItems(f.app);

    QCOMPARE(f.rec.transcript,
             (QStringList{startPrompt(3) + QStringLiteral(" -> ") + answer} + after));
}

// No GUI application is started, so the test runs without a display.
QTEST_GUILESS_MAIN(PrintCommandsTest)
#include "tst_printcommands.moc"
