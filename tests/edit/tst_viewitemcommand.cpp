// SPDX-License-Identifier: GPL-3.0-or-later
// View Item: the starting number, stepping with Previous and Next within the store, Go to,
// and Exit; each item in a window of its own.

#include <QTest>

#include "CommandFixture.h"
#include "StoreHelpers.h"
#include "edit/ViewItemCommand.h"

using namespace quorvel;
using namespace quorvel::testing;

// Drives viewItem over scripted number answers and window events, and compares the recorded
// transcript with one built from small helpers. The command asks for a starting number, checks it
// against the store's range, then opens a window per item; the event in that window decides which
// item follows or whether the view ends. Answers and events are consumed in order, so both queues
// must be filled before viewItem is called. The expected prompts and ranges assume the forty items
// of fill40, except in the test that stores a single item.
Q_DECLARE_METATYPE(QList<ItemWindowEvent>)

class ViewItemCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusedStart_data();
    void refusedStart();
    void stepsThroughItems_data();
    void stepsThroughItems();
    void showsTheFieldsAsStored();
    void goToAskedAgain();

private:
    void fill40(CommandFixture& f);
};

namespace {

// The input field starts empty here. The text ends in "-> " so that a test can append the answer
// given.
const QString startPrompt = QStringLiteral(
    "input-string View [Item] | [between 1 - 40] | Enter Starting Item # |  | 2 | 240 | 80 -> ");

// The recipe is padded to 28 characters, the width of its column; the other three columns hold the
// values that item() gives when only a recipe is passed.
QString opened(int n) {
    return QStringLiteral("item-open ItemView @ 36,80 | View [Item] | Recipe #%1 | [").arg(n) +
           QStringLiteral("Recipe %1").arg(n).leftJustified(28) +
           QStringLiteral("] [Cat             ] [Book                     ] [  1]");
}

// The lines of one item shown and left by the event.
QStringList shown(int n, const ItemWindowEvent& event, const QStringList& heard) {
    // Focus starts on 1012, the control that Alt+X presses. The heard lines sit before item-close
    // because the window reacts to the event while it is still open.
    return QStringList{opened(n), "item-focus 1012", "sound WAVE_1",
                       "item-event " + itemEventText(event)} +
           heard + QStringList{"item-close"};
}

}  // namespace

void ViewItemCommandTest::fill40(CommandFixture& f) {
    f.initialise();
    // Item n is named "Recipe n", which lets opened() derive both caption and text from the number
    // alone.
    for (int i = 1; i <= 40; ++i)
        QVERIFY(f.app.store.append(item(QStringLiteral("Recipe %1").arg(i))));
    f.runUnderTitle(QStringLiteral("View"));
}

void ViewItemCommandTest::refusedStart_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("seen");
    // An empty answer skips the range check altogether, so no check-value line is expected.
    QTest::newRow("empty") << "" << QStringList{startPrompt, "sound WAVE_2"};
    // 0 and 41 lie just outside 1 to 40, and x is no number; all three reach the range check and
    // fail there.
    for (const char* refused : {"0", "41", "x"})
        QTest::newRow(refused)
            << refused
            << QStringList{
                   startPrompt + refused,
                   QStringLiteral("check-value 1 40 | %1 -> false").arg(QLatin1String(refused)),
                   "sound WAVE_2"};
}

void ViewItemCommandTest::refusedStart() {
    QFETCH(QString, answer);
    QFETCH(QStringList, seen);
    CommandFixture f;
    fill40(f);
    f.rec.velkit.inputAnswers = {answer};

    viewItem(f.app);

    // Comparing the whole transcript also proves that no redraw happens and no item window opens.
    QCOMPARE(f.rec.transcript, seen);
    QCOMPARE(f.app.session.commandTitle(), QStringLiteral("View"));  // its own title ended with it
}

void ViewItemCommandTest::stepsThroughItems_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<ItemWindowEvent>>("events");
    QTest::addColumn<QList<int>>("items");  // shown, in order
    QTest::newRow("7, then out") << "7" << QList{buttonPressed(ItemControl::Exit)} << QList<int>{7};
    // From 39, Alt+N leads to 40, and the Next button then shows 40 again in a new window instead
    // of wrapping to 1. Alt+X ends the view.
    QTest::newRow("Next stays at the last")
        << "39" << QList{altKey('N'), buttonPressed(ItemControl::Next), altKey('X')}
        << QList<int>{39, 40, 40};
    // The mirror case: 2, 1, then 1 again, with the right button as the way out.
    QTest::newRow("Previous stays at the first")
        << "2" << QList{altKey('P'), buttonPressed(ItemControl::Previous), rightButton()}
        << QList<int>{2, 1, 1};
}

void ViewItemCommandTest::stepsThroughItems() {
    QFETCH(QString, start);
    QFETCH(QList<ItemWindowEvent>, events);
    QFETCH(QList<int>, items);
    CommandFixture f;
    fill40(f);
    f.rec.velkit.inputAnswers = {start};
    f.rec.itemWindows.events = events;

    viewItem(f.app);

    QStringList expected{startPrompt + start, "check-value 1 40 | " + start + " -> true", "redraw",
                         "sound WAVE_1"};
    // Event i is the one that leaves items[i], so both lists of a row need the same length.
    for (qsizetype i = 0; i < events.size(); ++i) {
        const ItemWindowEvent& e = events[i];
        // A key press gives a sound, shows its button pressed and waits, while a clicked button
        // gives only the sound. The right button drops pending input and is silent. Leaving by key
        // or button sounds WAVE_2, moving on WAVE_1.
        QStringList heard;
        if (e.type == ItemWindowEvent::Type::RightButton)
            heard = {"item-drop-input"};
        else if (e.type == ItemWindowEvent::Type::AltKey)
            heard = {e.key == 'X' ? "sound WAVE_2" : "sound WAVE_1",
                     e.key == 'N'   ? "item-pressed 1010"
                     : e.key == 'P' ? "item-pressed 1009"
                                    : "item-pressed 1012",
                     "wait 6"};
        else
            heard = {e.control == ItemControl::Exit ? "sound WAVE_2" : "sound WAVE_1"};
        expected += shown(items[i], e, heard);
    }
    QCOMPARE(f.rec.transcript, expected);
}

// The view shows the columns as they stand, trailing blanks and a deletion mark included.
void ViewItemCommandTest::showsTheFieldsAsStored() {
    CommandFixture f;
    f.initialise();
    f.fill({QStringLiteral("Apple pie")});
    quorvel::testing::markForDeletion(f.app.store, 1);
    f.runUnderTitle(QStringLiteral("View"));
    f.rec.velkit.inputAnswers = {QStringLiteral("1")};
    f.rec.itemWindows.events = {buttonPressed(ItemControl::Exit)};

    viewItem(f.app);

    // The mark takes the place of the first letter, so "Apple pie" shows as character 0xfb
    // followed by "pple pie", and the column keeps its 28 characters.
    QCOMPARE(
        f.rec.lines(QStringLiteral("item-open")),
        QStringList{QStringLiteral("item-open ItemView @ 36,80 | View [Item] | Recipe #1 | [") +
                    QChar(0xfb) +
                    QStringLiteral("pple pie                   ] [Cat             ] "
                                   "[Book                     ] [  1]")});
}

// Go to asks with the current number; an accepted answer shows that item under the same
// caption, a refused one ends the view without a sound.
void ViewItemCommandTest::goToAskedAgain() {
    CommandFixture f;
    fill40(f);
    // 7 opens the view, 33 answers the first Go to, and 50 exceeds 40 and so ends the view after
    // the second.
    f.rec.velkit.inputAnswers = {QStringLiteral("7"), QStringLiteral("33"), QStringLiteral("50")};
    // Two events are enough, one for item 7 and one for item 33, since the refused 50 opens no
    // third window.
    f.rec.itemWindows.events = {altKey('G'), buttonPressed(ItemControl::GoTo)};

    viewItem(f.app);

    const QStringList pressedG{"sound WAVE_1", "item-pressed 1011", "wait 6"};
    // The Go to prompt differs from the starting one in its wording, its position and the
    // prefilled current number. An accepted number is followed by the sound alone, without the
    // redraw seen at the start.
    const QStringList expected =
        QStringList{startPrompt + "7", "check-value 1 40 | 7 -> true", "redraw", "sound WAVE_1"} +
        shown(7, altKey('G'), pressedG) +
        QStringList{
            "input-string View [Item] | [between 1 - 40] | Enter Item # | 7 | 2 | 150 | 80 -> 33",
            "check-value 1 40 | 33 -> true", "sound WAVE_1"} +
        shown(33, buttonPressed(ItemControl::GoTo), {"sound WAVE_1"}) +
        QStringList{
            "input-string View [Item] | [between 1 - 40] | Enter Item # | 33 | 2 | 150 | 80 -> 50",
            "check-value 1 40 | 50 -> false"};
    QCOMPARE(f.rec.transcript, expected);
}

QTEST_GUILESS_MAIN(ViewItemCommandTest)
#include "tst_viewitemcommand.moc"
