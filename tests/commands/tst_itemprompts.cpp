// SPDX-License-Identifier: GPL-3.0-or-later
// The item-number and search prompts: what the library is asked, and how an answer is taken.

#include <QTest>

#include "CommandFixture.h"
#include "commands/ItemPrompts.h"

using namespace quorvel;
using namespace quorvel::testing;

// Runs askItemNumber, checkedItemNumber and askSearchText on a CommandFixture, whose recorder
// supplies the typed answers and writes down the library calls. A test first fills the store or
// sets a title, queues an answer where one is asked for, and then makes one call. It compares the
// returned value and the whole transcript, so an extra question or a changed limit, width or
// wording fails it.
class ItemPromptsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void itemNumberPrompt_data();
    void itemNumberPrompt();
    void itemNumberCheck_data();
    void itemNumberCheck();
    void searchPrompt_data();
    void searchPrompt();
};

// The answer is as long as the item count has digits; the width fits prompt and answer.
void ItemPromptsTest::itemNumberPrompt_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("asked");
    // The width is 10 for each character of prompt and answer, plus 10: 21 + 1 characters give 230
    // here, and in the rows below 12 + 3 give 160 and 12 + 5 give 180.
    QTest::newRow("9 items, one digit") << 9 << "Enter Starting Item #"
                                        << ""
                                        << "input-string View [Item] | [between 1 - 9] | Enter "
                                           "Starting Item # |  | 1 | 230 | 80 -> 7";
    QTest::newRow("250 items, go to")
        << 250 << "Enter Item #"
        << "12"
        << "input-string View [Item] | [between 1 - 250] | Enter Item # | 12 | 3 | 160 | 80 -> 7";
    QTest::newRow("16000 items, five digits")
        << 16000 << "Enter Item #"
        << ""
        << "input-string View [Item] | [between 1 - 16000] | Enter Item # |  | 5 | 180 | 80 -> 7";
}

void ItemPromptsTest::itemNumberPrompt() {
    QFETCH(int, items);
    QFETCH(QString, prompt);
    QFETCH(QString, initial);
    QFETCH(QString, asked);
    CommandFixture f;
    f.initialise(qint64(1) << 30);
    // A refused append stops the test here; otherwise it would show up as a wrong upper limit in
    // the prompt.
    for (int i = 0; i < items; ++i) QVERIFY(f.app.store.append(item(QStringLiteral("r%1").arg(i))));
    f.rec.velkit.inputAnswers = {QStringLiteral("7")};

    const QString answer = askItemNumber(f.app, QStringLiteral("View [Item]"), prompt, initial);

    // The typed 7 comes back even where the prompt was opened with 12 in it.
    QCOMPARE(answer, QStringLiteral("7"));
    QCOMPARE(f.rec.transcript, QStringList{asked});
}

void ItemPromptsTest::itemNumberCheck_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("number");  // 0: refused
    QTest::newRow("in range") << "7" << 7;
    QTest::newRow("blanks around") << " 40 " << 40;
    QTest::newRow("first") << "1" << 1;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("past the last") << "41" << 0;
    QTest::newRow("not a number") << "x" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("a fraction") << "7.5" << 0;
}

void ItemPromptsTest::itemNumberCheck() {
    QFETCH(QString, answer);
    QFETCH(int, number);
    CommandFixture f;
    f.initialise();
    for (int i = 0; i < 40; ++i) QVERIFY(f.app.store.append(item(QStringLiteral("r%1").arg(i))));

    const std::optional<int> checked = checkedItemNumber(f.app, answer);

    // 0 can stand for a refusal because the lowest number accepted is 1.
    QCOMPARE(checked.value_or(0), number);
    // The answer reaches the check as typed, blanks included, together with the limits 1 and the
    // item count.
    QCOMPARE(f.rec.transcript,
             QStringList{QStringLiteral("check-value 1 40 | ") + answer +
                         (number ? QStringLiteral(" -> true") : QStringLiteral(" -> false"))});
}

void ItemPromptsTest::searchPrompt_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    const QString hint = QStringLiteral(" | (will find each match in order/not case sensitive) | ");
    QTest::newRow("recipe, blanks kept")
        << 1 << "pie "
        << "input-string QuorvelW - Find" + hint + "Enter Recipe (*=ALL) |  | 28 | 490 | 80 -> pie "
        << 0 << 28;
    // The window starts one character past the end of the one before: 0 + 28 + 1 = 29 for the
    // category, and 29 + 16 + 1 = 46 for the source. Its length is also the answer length handed
    // to the prompt.
    QTest::newRow("category") << 2 << "*"
                              << "input-string QuorvelW - Find" + hint +
                                     "Enter Category (*=ALL) |  | 16 | 390 | 80 -> *"
                              << 29 << 16;
    QTest::newRow("source") << 3 << "Joy"
                            << "input-string QuorvelW - Find" + hint +
                                   "Enter Source (*=ALL) |  | 25 | 460 | 80 -> Joy"
                            << 46 << 25;
}

void ItemPromptsTest::searchPrompt() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, asked);
    QFETCH(int, offset);
    QFETCH(int, length);
    CommandFixture f;
    f.initialise();
    // The prompt's caption carries the running command's title, so the title must be set before
    // the question is asked.
    f.runUnderTitle(QStringLiteral("Find"));
    f.rec.velkit.inputAnswers = {typed};

    const SearchQuery query = askSearchText(f.app, FieldKind(field));

    QCOMPARE(query.text, typed);
    QCOMPARE(query.window.offset, offset);
    QCOMPARE(query.window.length, length);
    QCOMPARE(f.rec.transcript, QStringList{asked});
}

QTEST_GUILESS_MAIN(ItemPromptsTest)
#include "tst_itemprompts.moc"
