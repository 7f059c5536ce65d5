// SPDX-License-Identifier: GPL-3.0-or-later
// The loops of the item form and the item view: which events end them, with which answer,
// sound and pressed button, and that the window closes on every way out.

#include <QTest>
#include <stdexcept>

#include "CommandFixture.h"
#include "edit/ItemForm.h"
#include "edit/ItemView.h"

using namespace quorvel;
using namespace quorvel::testing;

// Feeds scripted input events to the item form and the item view and compares the transcript
// lines, answers and window state that result. The form is built, run and destroyed in separate
// steps, while showItem() opens, loops and closes in one call, so the two are checked differently.
// The types declared here are columns of the test tables: addColumn and QFETCH carry their values
// through QVariant.
Q_DECLARE_METATYPE(FormMode)
Q_DECLARE_METATYPE(FormAnswer)
Q_DECLARE_METATYPE(ViewAction)
Q_DECLARE_METATYPE(QList<ItemWindowEvent>)

class ItemLoopsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slot ending in _data first and then calls its partner once for each row, so
    // the two names must stay paired.
    void formOpens_data();
    void formOpens();
    void formAnswers_data();
    void formAnswers();
    void formClosesWhenAFailureUnwinds();
    void viewActions_data();
    void viewActions();
};

void ItemLoopsTest::formOpens_data() {
    QTest::addColumn<FormMode>("mode");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("opened");
    // Both rows are given the same filled item, yet the entry form opens with four empty fields:
    // in that mode the item passed in is not shown.
    QTest::newRow("entry")
        << FormMode::Entry << 251
        << "item-open EntryForm @ 36,80 | QuorvelW - Input | Recipe #251 | [] [] [] []";
    QTest::newRow("modify: the fields trimmed") << FormMode::Modify << 7
                                                << "item-open ModifyForm @ 36,80 | QuorvelW - "
                                                   "Input | Recipe #7 [BLANK Recipe line to DELETE]"
                                                   " | [Apple pie] [Cakes] [Big Book] [12]";
}

void ItemLoopsTest::formOpens() {
    QFETCH(FormMode, mode);
    QFETCH(int, number);
    QFETCH(QString, opened);
    CommandFixture f;
    f.initialise();
    f.runUnderTitle(QStringLiteral("Input"));
    {
        // The braces end the form's life before the comparison: its destructor records item-close,
        // which would otherwise come too late for the transcript read below.
        ItemForm form(f.app, mode, number,
                      item(QStringLiteral("Apple pie"), QStringLiteral("Cakes"),
                           QStringLiteral("Big Book"), QStringLiteral("12")));
        form.focusField(FieldKind::Source);
    }
    QCOMPARE(f.rec.transcript,
             (QStringList{opened, "item-focus 1005", "item-focus 1007", "item-close"}));
}

void ItemLoopsTest::formAnswers_data() {
    QTest::addColumn<FormMode>("mode");
    QTest::addColumn<QList<ItemWindowEvent>>("events");
    QTest::addColumn<FormAnswer>("answer");
    QTest::addColumn<QStringList>("seen");  // after the events taken
    const FormMode entry = FormMode::Entry;
    const FormMode modify = FormMode::Modify;
    // An answer by key plays its sound, presses the matching button and waits; a click on the
    // button gives the sound alone.
    QTest::newRow("Alt+O") << entry << QList{altKey('O')} << FormAnswer::Ok
                           << QStringList{"sound WAVE_1", "item-pressed 1", "wait 6"};
    QTest::newRow("Alt+C") << entry << QList{altKey('C')} << FormAnswer::Cancel
                           << QStringList{"sound WAVE_2", "item-pressed 2", "wait 6"};
    QTest::newRow("Alt+F4 cancels") << entry << QList{altF4()} << FormAnswer::Cancel
                                    << QStringList{"sound WAVE_2", "item-pressed 2", "wait 6"};
    QTest::newRow("OK clicked: no press") << entry << QList{buttonPressed(ItemControl::Ok)}
                                          << FormAnswer::Ok << QStringList{"sound WAVE_1"};
    QTest::newRow("Escape gives Cancel") << entry << QList{buttonPressed(ItemControl::Cancel)}
                                         << FormAnswer::Cancel << QStringList{"sound WAVE_2"};
    // Both modes record item-drop-input for the right button, but entry plays no sound, while
    // modify plays WAVE_2 before it.
    QTest::newRow("right button: silent Cancel")
        << entry << QList{rightButton()} << FormAnswer::Cancel << QStringList{"item-drop-input"};
    QTest::newRow("closed by the window manager")
        << entry << QList{closeRequest()} << FormAnswer::Cancel << QStringList{"sound WAVE_2"};
    // Three events are passed over before Alt+O ends the loop. They may leave no line besides
    // their own item-event, or the comparison fails.
    QTest::newRow("modify letters mean nothing in entry")
        << entry << QList{altKey('Y'), altKey('A'), buttonPressed(ItemControl::Yes), altKey('O')}
        << FormAnswer::Ok << QStringList{"sound WAVE_1", "item-pressed 1", "wait 6"};
    QTest::newRow("Alt+Y") << modify << QList{altKey('Y')} << FormAnswer::Yes
                           << QStringList{"sound WAVE_1", "item-pressed 6", "wait 6"};
    QTest::newRow("Alt+N") << modify << QList{altKey('N')} << FormAnswer::No
                           << QStringList{"sound WAVE_1", "item-pressed 7", "wait 6"};
    QTest::newRow("Alt+A") << modify << QList{altKey('A')} << FormAnswer::Abort
                           << QStringList{"sound WAVE_2", "item-pressed 3", "wait 6"};
    QTest::newRow("Alt+F4 aborts") << modify << QList{altF4()} << FormAnswer::Abort
                                   << QStringList{"sound WAVE_2", "item-pressed 3", "wait 6"};
    // The reverse of the entry row: Ok, Cancel and Alt+O are no answers here, so the loop goes on
    // to its fourth event, the No click.
    QTest::newRow("Enter and Escape mean nothing in modify")
        << modify
        << QList{buttonPressed(ItemControl::Ok), buttonPressed(ItemControl::Cancel), altKey('O'),
                 buttonPressed(ItemControl::No)}
        << FormAnswer::No << QStringList{"sound WAVE_1"};
    QTest::newRow("Abort clicked") << modify << QList{buttonPressed(ItemControl::Abort)}
                                   << FormAnswer::Abort << QStringList{"sound WAVE_2"};
    QTest::newRow("right button: Abort with its sound")
        << modify << QList{rightButton()} << FormAnswer::Abort
        << QStringList{"sound WAVE_2", "item-drop-input"};
}

void ItemLoopsTest::formAnswers() {
    QFETCH(FormMode, mode);
    QFETCH(QList<ItemWindowEvent>, events);
    QFETCH(FormAnswer, answer);
    QFETCH(QStringList, seen);
    CommandFixture f;
    f.initialise();
    f.rec.itemWindows.events = events;
    ItemForm form(f.app, mode, 1, item(QStringLiteral("a")));
    // Opening the form has already recorded its item-open and item-focus lines; clearing them
    // leaves just what run() does.
    f.rec.clearTranscript();

    QCOMPARE(form.run(), answer);
    QVERIFY(f.rec.itemWindows.isOpen());  // the caller reads the fields before closing

    // Each event of the row must have been taken, with the last one ending the loop; a loop that
    // stopped early would lack item-event lines here.
    QStringList expected;
    for (const ItemWindowEvent& e : events)
        expected << QStringLiteral("item-event ") + itemEventText(e);
    QCOMPARE(f.rec.transcript, expected + seen);
}

void ItemLoopsTest::formClosesWhenAFailureUnwinds() {
    CommandFixture f;
    f.initialise();
    try {
        // The form lives inside the try block, so unwinding destroys it before the handler is
        // entered, while the fixture outside keeps the transcript for the checks.
        ItemForm form(f.app, FormMode::Entry, 1);
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(!f.rec.itemWindows.isOpen());
    QCOMPARE(f.rec.lines(QStringLiteral("item-close")).size(), 1);
}

void ItemLoopsTest::viewActions_data() {
    QTest::addColumn<QList<ItemWindowEvent>>("events");
    QTest::addColumn<ViewAction>("action");
    QTest::addColumn<QStringList>("seen");
    // The view has its own buttons, 1009 to 1012, but keeps the form's pattern: sound, press and
    // wait for a key, the sound alone for a click. Exit uses WAVE_2, the other three WAVE_1.
    QTest::newRow("Alt+P") << QList{altKey('P')} << ViewAction::Previous
                           << QStringList{"sound WAVE_1", "item-pressed 1009", "wait 6"};
    QTest::newRow("Alt+N") << QList{altKey('N')} << ViewAction::Next
                           << QStringList{"sound WAVE_1", "item-pressed 1010", "wait 6"};
    QTest::newRow("Alt+G") << QList{altKey('G')} << ViewAction::GoTo
                           << QStringList{"sound WAVE_1", "item-pressed 1011", "wait 6"};
    QTest::newRow("Alt+X") << QList{altKey('X')} << ViewAction::Exit
                           << QStringList{"sound WAVE_2", "item-pressed 1012", "wait 6"};
    QTest::newRow("Alt+F4") << QList{altF4()} << ViewAction::Exit
                            << QStringList{"sound WAVE_2", "item-pressed 1012", "wait 6"};
    QTest::newRow("Next clicked") << QList{buttonPressed(ItemControl::Next)} << ViewAction::Next
                                  << QStringList{"sound WAVE_1"};
    QTest::newRow("Exit clicked") << QList{buttonPressed(ItemControl::Exit)} << ViewAction::Exit
                                  << QStringList{"sound WAVE_2"};
    // Alt+O, the Ok button and Alt+Y answer the form but not the view; the Previous click, fourth
    // in line, ends the loop.
    QTest::newRow("other keys and buttons mean nothing")
        << QList{altKey('O'), buttonPressed(ItemControl::Ok), altKey('Y'),
                 buttonPressed(ItemControl::Previous)}
        << ViewAction::Previous << QStringList{"sound WAVE_1"};
    QTest::newRow("right button: silent Exit")
        << QList{rightButton()} << ViewAction::Exit << QStringList{"item-drop-input"};
    QTest::newRow("closed by the window manager")
        << QList{closeRequest()} << ViewAction::Exit << QStringList{"sound WAVE_2"};
}

void ItemLoopsTest::viewActions() {
    QFETCH(QList<ItemWindowEvent>, events);
    QFETCH(ViewAction, action);
    QFETCH(QStringList, seen);
    CommandFixture f;
    f.initialise();
    f.fill({QStringLiteral("one"), QStringLiteral("two")});
    f.runUnderTitle(QStringLiteral("View [Item]"));
    f.rec.itemWindows.events = events;

    QCOMPARE(showItem(f.app, 2), action);

    // Unlike the form, the view shows its fields at full width: "two" is followed by 25 blanks to
    // make 28, and the page is right-aligned in three. The focus starts on 1012, the Exit button.
    QStringList expected{
        "item-open ItemView @ 36,80 | View [Item] | Recipe #2 | [two                         ] "
        "[Cat             ] [Book                     ] [  1]",
        "item-focus 1012", "sound WAVE_1"};
    for (const ItemWindowEvent& e : events)
        expected << QStringLiteral("item-event ") + itemEventText(e);
    // With item-close last, showItem() is seen to close the window itself, after the lines of the
    // answer.
    QCOMPARE(f.rec.transcript, expected + seen + QStringList{"item-close"});
}

QTEST_GUILESS_MAIN(ItemLoopsTest)
#include "tst_itemloops.moc"
