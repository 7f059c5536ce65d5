// SPDX-License-Identifier: GPL-3.0-or-later
// Modify: the walk over the items, the form at each match, and what Yes stores: the page
// rules and the deletion mark.

#include <QTest>

#include "CommandFixture.h"
#include "edit/ModifyCommand.h"

using namespace quorvel;
using namespace quorvel::testing;

using Typed = QMap<ItemControl, QString>;
// Drives modifyItems through a recorded interface: a scripted query picks the matches, and
// scripted typing and events answer the form that opens at each one. The transcript shows which
// items were tested and opened and in what order; the store and the modified flag show what an
// answer changed. The helpers at the top rebuild the repeated transcript lines and fill the store.
// Query, typing and events must be queued before the command is called, with one event for each
// form expected to open.
Q_DECLARE_METATYPE(Typed)
Q_DECLARE_METATYPE(FieldKind)

class ModifyCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void walksToEachMatch();
    void matchesInTheChosenFieldOnly_data();
    void matchesInTheChosenFieldOnly();
    void abortStopsTheWalk();
    void yesStores_data();
    void yesStores();
    void yesWithTextTheCodePageLacksLeavesTheItem_data();
    void yesWithTextTheCodePageLacksLeavesTheItem();
    void aTypedDeletionMarkIsRefused_data();
    void aTypedDeletionMarkIsRefused();
    void emptyQueryEndsAtOnce();
};

namespace {

// The status line recorded as each item is tested, match or not; n counts from 1.
QString checking(int n) {
    return QStringLiteral("status dark red | Checking ... File #%1").arg(n);
}

// The lines for testing items from..to, both ends included: walked(3, 4) gives a wait cursor and a
// status line for item 3, then the same pair for item 4.
QStringList walked(int from, int to) {
    QStringList lines;
    for (int n = from; n <= to; ++n) lines << "cursor wait" << checking(n);
    return lines;
}

// Returns void because QVERIFY leaves the function with a plain return. The flag is cleared after
// the appends, so that a later true value comes from the command under test.
void fillStore(CommandFixture& f, const QList<QByteArray>& items) {
    f.initialise();
    for (const QByteArray& i : items) QVERIFY(f.app.store.append(i));
    f.app.session.modified = false;
    f.runUnderTitle(QStringLiteral("Modify"));
}

// Ends just after the arrow, so a test appends the scripted answer to it; an empty answer leaves
// it as it stands.
const QString recipePrompt = QStringLiteral(
    "input-string QuorvelW - Modify | (will find each match in order/not case sensitive) | "
    "Enter Recipe (*=ALL) |  | 28 | 490 | 80 -> ");

}  // namespace

// Five items, cake in the second and fourth: the form shows those two, focused on the
// searched field, and the count closes the walk.
void ModifyCommandTest::walksToEachMatch() {
    CommandFixture f;
    fillStore(f, {item(QStringLiteral("Waffles")), item(QStringLiteral("Cheese CAKE")),
                  item(QStringLiteral("Soup")), item(QStringLiteral("Cake")),
                  item(QStringLiteral("Bread"))});
    // Taken before the walk, to show that answering No leaves the matched item byte for byte as it
    // was.
    const QByteArray before2 = f.app.store.itemLine(2);
    f.rec.velkit.inputAnswers = {QStringLiteral("cake")};
    // The two matches are refused by different routes, Alt+N and a click on No. The key adds a
    // pressed button and a wait to the transcript.
    f.rec.itemWindows.events = {altKey('N'), buttonPressed(ItemControl::No)};

    modifyItems(f.app, FieldKind::Recipe);

    // Builds the lines around one form. The focus is set twice: first on the Recipe, then on the
    // searched field, which here is the Recipe again. yesStores searches Categories and sees 1005
    // followed by 1006.
    auto form = [](int n, const QString& recipe, const QStringList& answer) {
        return QStringList{
                   "cursor arrow",
                   QStringLiteral("item-open ModifyForm @ 36,80 | QuorvelW - Modify | Recipe #%1 "
                                  "[BLANK Recipe line to DELETE] | [%2] [Cat] [Book] [1]")
                       .arg(n)
                       .arg(recipe),
                   "item-focus 1005",
                   "item-focus 1005",
                   "sound WAVE_1",
                   "redraw"} +
               answer + QStringList{"item-close", "redraw"};
    };
    // An item's status line comes before its form, and the walk resumes with the next item once
    // the form has closed: test 1 and 2, form 2, test 3 and 4, form 4, test 5, then the count.
    const QStringList expected =
        QStringList{recipePrompt + "cake"} + walked(1, 1) + walked(2, 2) +
        form(2, "Cheese CAKE", {"item-event alt N", "sound WAVE_1", "item-pressed 7", "wait 6"}) +
        walked(3, 4) + form(4, "Cake", {"item-event button 7", "sound WAVE_1"}) + walked(5, 5) +
        QStringList{"cursor arrow", "sound WAVE_1", "show-status blue 18 | 2 matches found ..."};
    QCOMPARE(f.rec.transcript, expected);
    QCOMPARE(f.app.store.itemLine(2), before2);
    QVERIFY(!f.app.session.modified);
}

void ModifyCommandTest::matchesInTheChosenFieldOnly_data() {
    QTest::addColumn<FieldKind>("field");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("shown");
    // Item 1 has "Fish" in its Source and item 2 has it as its Category, so a search that looked
    // at the whole record would open both.
    QTest::newRow("Category text only in a Source")
        << FieldKind::Category << "Fish" << QList<int>{2};
    QTest::newRow("Source") << FieldKind::Source << "fish" << QList<int>{1};
    QTest::newRow("every item") << FieldKind::Recipe << "*" << QList<int>{1, 2, 3};
    QTest::newRow("PIE, case aside") << FieldKind::Recipe << "PIE" << QList<int>{3};
    // The query is not trimmed and is compared with the padded field: "pie " matches "Apple pie"
    // because fill blanks follow it in the record.
    QTest::newRow("a blank after pie: the field's fill")
        << FieldKind::Recipe << "pie " << QList<int>{3};
    QTest::newRow("none") << FieldKind::Recipe << "zucchini" << QList<int>{};
}

void ModifyCommandTest::matchesInTheChosenFieldOnly() {
    QFETCH(FieldKind, field);
    QFETCH(QString, query);
    QFETCH(QList<int>, shown);
    CommandFixture f;
    fillStore(
        f,
        {item(QStringLiteral("Trout"), QStringLiteral("Mains"), QStringLiteral("Fish Book")),
         item(QStringLiteral("Cod"), QStringLiteral("Fish"), QStringLiteral("Sea")),
         item(QStringLiteral("Apple pie"), QStringLiteral("Cakes"), QStringLiteral("Big Book"))});
    f.rec.velkit.inputAnswers = {query};
    // One No for each expected form; the answers change nothing, so the walk can be judged by
    // itself.
    for (qsizetype i = 0; i < shown.size(); ++i)
        f.rec.itemWindows.events << buttonPressed(ItemControl::No);

    modifyItems(f.app, field);

    // Reads the item numbers back from the form titles: from "... Recipe #2 [BLANK ..." the part
    // after the first # is taken, then its first word, giving 2.
    QList<int> opened;
    for (const QString& l : f.rec.lines(QStringLiteral("item-open")))
        opened << l.section(QLatin1Char('#'), 1).section(QLatin1Char(' '), 0, 0).toInt();
    QCOMPARE(opened, shown);
    // One status line for each of the three items; the closing show-status line is not among them.
    QCOMPARE(f.rec.lines(QStringLiteral("status")).size(), 3);  // every item tested
    QCOMPARE(f.rec.transcript.last(),
             shown.isEmpty()
                 ? QStringLiteral("show-status dark red 18 | NO matches found!")
                 : QStringLiteral("show-status blue 18 | %1 matches found ...").arg(shown.size()));
    // The closing sound follows the result: WAVE_2 when nothing matched, WAVE_1 otherwise.
    QCOMPARE(f.rec.lines(QStringLiteral("sound")).last(),
             shown.isEmpty() ? QStringLiteral("sound WAVE_2") : QStringLiteral("sound WAVE_1"));
}

// Abort at the second of three matches: the third is never tested, the count includes the
// item at which Abort came, and the Yes before it stays.
void ModifyCommandTest::abortStopsTheWalk() {
    CommandFixture f;
    fillStore(f, {item(QStringLiteral("Pie one")), item(QStringLiteral("Pie two")),
                  item(QStringLiteral("Pie three"))});
    f.rec.velkit.inputAnswers = {QStringLiteral("pie")};
    // One set of typing for two forms: the page 99 goes into the first, and the second is left as
    // it opened.
    f.rec.itemWindows.typing = {{{ItemControl::PageField, QStringLiteral("99")}}};
    // The right button stands for Abort here.
    f.rec.itemWindows.events = {buttonPressed(ItemControl::Yes), rightButton()};

    modifyItems(f.app, FieldKind::Recipe);

    QCOMPARE(f.rec.lines(QStringLiteral("item-open")).size(), 2);
    QCOMPARE(f.rec.lines(QStringLiteral("status")).size(), 2);
    QCOMPARE(f.rec.transcript.last(), QStringLiteral("show-status blue 18 | 2 matches found ..."));
    // "99" is stored right-aligned in three columns. The change made before the Abort is kept and
    // leaves the index marked as modified.
    QCOMPARE(f.app.store.pageText(1), QByteArray(" 99"));
    QVERIFY(f.app.session.modified);
}

void ModifyCommandTest::yesStores_data() {
    QTest::addColumn<Typed>("typing");
    QTest::addColumn<QByteArray>("stored");
    // Must equal the second item that yesStores puts in the store, since the expected records are
    // derived from it.
    const QByteArray pie = item(QStringLiteral("Apple pie"), QStringLiteral("Cakes"),
                                QStringLiteral("Big Book"), QStringLiteral("12"));
    // The mark overwrites the first byte of the Recipe and leaves the rest, so "Apple pie" becomes
    // the mark followed by "pple pie".
    QByteArray marked = pie;
    marked[0] = DeletedMark;
    QByteArray markedMoved = marked;
    // The text is padded to the 16 columns replaced, which clears what was left of "Cakes" and
    // keeps the record's length.
    markedMoved.replace(29, 16, QByteArray("Old             "));
    QTest::newRow("no change") << Typed{} << pie;
    QTest::newRow("Recipe cleared: marked, the rest kept")
        << Typed{{ItemControl::RecipeField, QStringLiteral("  ")}} << marked;
    // The other fields are still stored when the Recipe is cleared, so one Yes can both mark an
    // item and change its Category.
    QTest::newRow("cleared, with a new Category")
        << Typed{{ItemControl::RecipeField, QString()},
                 {ItemControl::CategoryField, QStringLiteral("Old")}}
        << markedMoved;
    // An emptied page stays blank here, while Input stores "  0" for one.
    QTest::newRow("page cleared: three blanks")
        << Typed{{ItemControl::PageField, QString()}} << pie.left(72) + "   ";
    // Text without a number is kept as typed and left-aligned; Input would turn the same "iv" into
    // 0.
    QTest::newRow("page iv as typed")
        << Typed{{ItemControl::PageField, QStringLiteral("iv")}} << pie.left(72) + "iv ";
    // The number is cut to its whole part and right-aligned, so " 7.9" is stored as "  7".
    QTest::newRow("page 7.9 by the numeric rule")
        << Typed{{ItemControl::PageField, QStringLiteral(" 7.9")}} << pie.left(72) + "  7";
    QTest::newRow("new Recipe trimmed")
        << Typed{{ItemControl::RecipeField, QStringLiteral(" Plum pie ")}}
        << QByteArray("Plum pie").leftJustified(28) + pie.mid(28);
}

void ModifyCommandTest::yesStores() {
    QFETCH(Typed, typing);
    QFETCH(QByteArray, stored);
    CommandFixture f;
    fillStore(f, {item(QStringLiteral("Bread")),
                  item(QStringLiteral("Apple pie"), QStringLiteral("Cakes"),
                       QStringLiteral("Big Book"), QStringLiteral("12"))});
    // A search by Category finds the second item alone, so there is one form and Bread is passed
    // over.
    f.rec.velkit.inputAnswers = {QStringLiteral("Cakes")};
    f.rec.itemWindows.typing = {typing};
    f.rec.itemWindows.events = {altKey('Y')};

    modifyItems(f.app, FieldKind::Category);

    // The second focus moves to the searched field, the Category.
    QCOMPARE(f.rec.lines(QStringLiteral("item-focus")),
             (QStringList{"item-focus 1005", "item-focus 1006"}));
    QCOMPARE(f.app.store.itemCount(), 2);
    QCOMPARE(f.app.store.itemLine(2), stored);
    QVERIFY(f.app.session.modified);  // also for a Yes without change
}

// The form refuses such characters as they are typed; the command must not trust that.
void ModifyCommandTest::yesWithTextTheCodePageLacksLeavesTheItem_data() {
    QTest::addColumn<Typed>("typing");
    // Used for the Category and Source rows. Each of the first four rows spoils a single field, so
    // a check left out for that field fails in its own row.
    const QString barredL = QStringLiteral("\u0141akocie");  // L with stroke: not in the page
    QTest::newRow("Recipe") << Typed{
        {ItemControl::RecipeField, QStringLiteral("Pierogi z \u0141odzi")}};
    QTest::newRow("Category") << Typed{{ItemControl::CategoryField, barredL}};
    QTest::newRow("Source") << Typed{{ItemControl::SourceField, barredL}};
    QTest::newRow("Page") << Typed{{ItemControl::PageField, QStringLiteral("\u2167")}};
    // A cleared Recipe would mark the item for deletion: the refusal stops that too.
    QTest::newRow("Category, Recipe cleared")
        << Typed{{ItemControl::RecipeField, QString()}, {ItemControl::CategoryField, barredL}};
}

void ModifyCommandTest::yesWithTextTheCodePageLacksLeavesTheItem() {
    QFETCH(Typed, typing);
    CommandFixture f;
    const QByteArray pie = item(QStringLiteral("Apple pie"), QStringLiteral("Cakes"),
                                QStringLiteral("Big Book"), QStringLiteral("12"));
    fillStore(f, {item(QStringLiteral("Bread")), pie});
    f.rec.velkit.inputAnswers = {QStringLiteral("pie")};
    f.rec.itemWindows.typing = {typing};
    f.rec.itemWindows.events = {buttonPressed(ItemControl::Yes)};

    modifyItems(f.app, FieldKind::Recipe);

    // Starts at the Yes answer, since the lines that open the form are checked in
    // walksToEachMatch.
    const QStringList tail = f.rec.transcript.mid(f.rec.transcript.indexOf("item-event button 6"));
    // The refusal is shown before the form closes. It does not stop the walk: the final count
    // still appears and includes the refused item.
    QCOMPARE(tail, (QStringList{"item-event button 6", "sound WAVE_1", "sound WAVE_2",
                                "show-status dark red 35 | Text not storable: item #2 unchanged!",
                                "item-close", "redraw", "cursor arrow", "sound WAVE_1",
                                "show-status blue 18 | 1 matches found ..."}));
    QCOMPARE(f.app.store.itemCount(), 2);
    QCOMPARE(f.app.store.itemLine(2), pie);
    QVERIFY(!f.app.session.modified);  // nothing was stored
}

void ModifyCommandTest::aTypedDeletionMarkIsRefused_data() {
    QTest::addColumn<bool>("wasMarked");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<bool>("refused");
    QTest::newRow("typed on an item not marked") << false << QStringLiteral("\u00FBmami") << true;
    QTest::newRow("an item already marked keeps its mark")
        << true << QStringLiteral("\u00FBmami") << false;
}

// A Recipe the user types may not begin with the mark; a marked item shown again may.
void ModifyCommandTest::aTypedDeletionMarkIsRefused() {
    QFETCH(bool, wasMarked);
    QFETCH(QString, recipe);
    QFETCH(bool, refused);
    CommandFixture f;
    // The search goes by Category, so the item is found whatever the first byte of its Recipe is.
    // The X is just a place for the mark.
    QByteArray stored = item(QStringLiteral("Xmami"), QStringLiteral("Soups"));
    if (wasMarked) stored[0] = DeletedMark;
    fillStore(f, {stored});
    f.rec.velkit.inputAnswers = {QStringLiteral("Soups")};
    f.rec.itemWindows.typing = {Typed{{ItemControl::RecipeField, recipe}}};
    f.rec.itemWindows.events = {altKey('Y')};

    modifyItems(f.app, FieldKind::Category);

    const QString refusal = QStringLiteral(
        "show-status dark red 35 | A Recipe can't start with \u00FB (deletion). Item #1 "
        "unchanged!");
    QCOMPARE(f.rec.transcript.contains(refusal), refused);
    QByteArray marked = stored;
    marked[0] = DeletedMark;  // "Xmami" marked reads as the typed "\u00FBmami"
    // In the marked row stored and marked are the same bytes, so the item must come through Yes
    // unchanged, with its mark in place.
    QCOMPARE(f.app.store.itemLine(1), refused ? stored : marked);
    // The accepted Yes sets the flag although the record is the same as before; a refused one
    // leaves it clear.
    QCOMPARE(f.app.session.modified, !refused);
}

void ModifyCommandTest::emptyQueryEndsAtOnce() {
    CommandFixture f;
    fillStore(f, {item(QStringLiteral("Bread"))});
    // An empty answer at the prompt ends the command; to reach every item the user has to type
    // "*".
    f.rec.velkit.inputAnswers = {QString()};

    modifyItems(f.app, FieldKind::Recipe);

    // Nothing follows the prompt but the sound: no item is tested and no count or "NO matches"
    // message appears.
    QCOMPARE(f.rec.transcript, (QStringList{recipePrompt, "sound WAVE_2"}));
}

// Runs under a QCoreApplication, without a display. The .moc include below has to stay, because
// the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(ModifyCommandTest)
#include "tst_modifycommand.moc"
