// SPDX-License-Identifier: GPL-3.0-or-later
// Input: the entry form, the trimmed Recipe, the page's numeric rule, duplicates, text the
// code page cannot hold, and a store with no room left.

#include <QTest>

#include "CommandFixture.h"
#include "edit/InputCommand.h"

using namespace quorvel;
using namespace quorvel::testing;

using Typed = QMap<ItemControl, QString>;
// Runs enterItem against a recorded user interface: each test scripts what the form receives and
// which event ends it, then compares the recorded transcript, the store and the modified flag. One
// table gives typed text beside the exact record it must become. The other lists answers and texts
// that must leave the single stored item and the flag untouched. A last test fills the store and
// expects a refusal in place of the form. The scripts must be in place before enterItem is called,
// because it plays them through before it returns.
Q_DECLARE_METATYPE(Typed)

class InputCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs each slot with the one of the same name ending in _data, and runs the test
    // once for each row that slot adds.
    void storesTheTypedItem_data();
    void storesTheTypedItem();
    void addsNothing_data();
    void addsNothing();
    void fullStoreRefusesBeforeTyping();
};

namespace {

Typed typed(const QString& recipe, const QString& category = {}, const QString& source = {},
            const QString& page = {}) {
    // All four controls get an entry even when the caller gives the Recipe alone; the missing ones
    // are typed as empty text.
    return {{ItemControl::RecipeField, recipe},
            {ItemControl::CategoryField, category},
            {ItemControl::SourceField, source},
            {ItemControl::PageField, page}};
}

// Builds the expected record from literal column offsets, so a shift in the stored layout shows up
// as a failure. The arguments must already be in code page bytes and fit their columns, and the
// page must come aligned: "  0", not "0".
QByteArray line(const QByteArray& recipe, const QByteArray& category, const QByteArray& source,
                const QByteArray& page) {
    QByteArray l(RecordLength, ' ');
    // Replacing exactly as many bytes as are put in keeps the record at RecordLength; the
    // untouched blanks are the padding.
    l.replace(0, recipe.size(), recipe);
    l.replace(29, category.size(), category);
    l.replace(46, source.size(), source);
    l.replace(72, page.size(), page);
    return l;
}

}  // namespace

void InputCommandTest::storesTheTypedItem_data() {
    QTest::addColumn<Typed>("typing");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("blanks around the Recipe, nothing else")
        << typed(QStringLiteral("  Pancakes  ")) << line("Pancakes", "", "", "  0");
    QTest::newRow("all fields") << typed(QStringLiteral("Apple pie"), QStringLiteral("Cakes"),
                                         QStringLiteral("Big Book"), QStringLiteral("12"))
                                << line("Apple pie", "Cakes", "Big Book", " 12");
    // The leading digits count and the rest is dropped, so "12x" is stored as 12, right-aligned in
    // three columns. A page with no leading number, such as "iv" or an empty one, becomes 0.
    QTest::newRow("page 12x") << typed(QStringLiteral("a"), {}, {}, QStringLiteral("12x"))
                              << line("a", "", "", " 12");
    QTest::newRow("page -5") << typed(QStringLiteral("a"), {}, {}, QStringLiteral("-5"))
                             << line("a", "", "", " -5");
    QTest::newRow("page iv is no number")
        << typed(QStringLiteral("a"), {}, {}, QStringLiteral("iv")) << line("a", "", "", "  0");
    QTest::newRow("a full-width Recipe") << typed(QStringLiteral("abcdefghijklmnopqrstuvwxyz12"))
                                         << line("abcdefghijklmnopqrstuvwxyz12", "", "", "  0");
    // Each accented letter must take one byte. The last "e" stands in a literal of its own because
    // \xe9 would otherwise take it in as another hex digit. The byte \xfb is also accepted here,
    // inside the Recipe; it is refused at the start of one.
    QTest::newRow("Western letters") << typed(QStringLiteral("Crème brûlée"))
                                     << line(
                                            "Cr\xe8me br\xfbl\xe9"
                                            "e",
                                            "", "", "  0");
}

void InputCommandTest::storesTheTypedItem() {
    QFETCH(Typed, typing);
    QFETCH(QByteArray, stored);
    CommandFixture f;
    f.initialise();
    // With 250 items present, the new one must be announced as #251 and land at the end; item
    // numbers count from 1.
    for (int i = 1; i <= 250; ++i) f.app.store.append(item(QStringLiteral("r%1").arg(i)));
    // Cleared after the setup, so that a true flag at the end comes from the entry and not from
    // the filling.
    f.app.session.modified = false;
    f.runUnderTitle(QStringLiteral("Input"));
    f.rec.itemWindows.typing = {typing};
    f.rec.itemWindows.events = {altKey('O')};

    enterItem(f.app);

    // Alt+O records a pressed button and a short wait before the form closes. The rows of
    // addsNothing that click Ok have neither line. No message follows a successful entry.
    QCOMPARE(
        f.rec.transcript,
        (QStringList{"item-open EntryForm @ 36,80 | QuorvelW - Input | Recipe #251 | [] [] [] []",
                     "item-focus 1005", "sound WAVE_1", "item-event alt O", "sound WAVE_1",
                     "item-pressed 1", "wait 6", "item-close"}));
    QCOMPARE(f.app.store.itemCount(), 251);
    QCOMPARE(f.app.store.itemLine(251), stored);
    QVERIFY(f.app.session.modified);
}

void InputCommandTest::addsNothing_data() {
    QTest::addColumn<Typed>("typing");
    QTest::addColumn<ItemWindowEvent>("event");
    QTest::addColumn<QStringList>("after");  // what follows the answer's own lines
    // The Recipe "New" would be accepted with Ok, so in these three rows the way of leaving the
    // form is the sole reason that nothing is added.
    QTest::newRow("Cancel") << typed(QStringLiteral("New")) << buttonPressed(ItemControl::Cancel)
                            << QStringList{"sound WAVE_2", "item-close"};
    // The right button discards pending input instead of playing the sound that Cancel and a close
    // request give.
    QTest::newRow("right button") << typed(QStringLiteral("New")) << rightButton()
                                  << QStringList{"item-drop-input", "item-close"};
    QTest::newRow("closed by the window manager") << typed(QStringLiteral("New")) << closeRequest()
                                                  << QStringList{"sound WAVE_2", "item-close"};
    // The Category is filled in to show that a blank Recipe is refused whatever the other fields
    // hold.
    QTest::newRow("blank Recipe") << typed(QStringLiteral("   "), QStringLiteral("Cakes"))
                                  << buttonPressed(ItemControl::Ok)
                                  << QStringList{"sound WAVE_1", "sound WAVE_2",
                                                 "announce Recipe is blank: nothing added!",
                                                 "item-close"};
    // The message stands while the form is still on the screen.
    QTest::newRow("differs only in letter case")
        << typed(QStringLiteral("APPLE PIE"), QStringLiteral("cakes"), QStringLiteral("big book"),
                 QStringLiteral("12"))
        << buttonPressed(ItemControl::Ok)
        << QStringList{"sound WAVE_1", "sound WAVE_2",
                       "show-status dark red 35 | This info already exists ...", "item-close"};
    // The mark's letter would make it a marked item, which the next Sort drops.
    for (const QString& recipe :
         {QStringLiteral("\u00FBmami broth"), QStringLiteral("  \u00FBmami")})
        QTest::addRow("Recipe %s begins with the deletion mark", qPrintable(recipe))
            << typed(recipe) << buttonPressed(ItemControl::Ok)
            << QStringList{"sound WAVE_1", "sound WAVE_2",
                           "show-status dark red 35 | A Recipe can't start with \u00FB (deletion). "
                           "Nothing added!",
                           "item-close"};
    // "12.9x" is cut to 12 before the comparison, so it equals the stored page. Comparing the
    // typed text instead would let the repeated item in.
    QTest::newRow("same page by the numeric rule")
        << typed(QStringLiteral("Apple pie"), QStringLiteral("Cakes"), QStringLiteral("Big Book"),
                 QStringLiteral("12.9x"))
        << buttonPressed(ItemControl::Ok)
        << QStringList{"sound WAVE_1", "sound WAVE_2",
                       "show-status dark red 35 | This info already exists ...", "item-close"};
    // The form refuses such characters as they are typed; the command must not trust that.
    const QStringList notStorable{"sound WAVE_1", "sound WAVE_2",
                                  "show-status dark red 35 | Text not storable: nothing added!",
                                  "item-close"};
    QTest::newRow("a Recipe the code page cannot hold")
        << typed(QStringLiteral("Pierogi z \u0141odzi"), QStringLiteral("Mains"))
        << buttonPressed(ItemControl::Ok) << notStorable;
    // The first three fields can be stored here, so the refusal must come from checking the Page
    // as well.
    QTest::newRow("a Page the code page cannot hold, the Recipe fine")
        << typed(QStringLiteral("Pierogi"), QStringLiteral("Mains"), QStringLiteral("Book"),
                 QStringLiteral("\u2167"))
        << buttonPressed(ItemControl::Ok) << notStorable;
}

void InputCommandTest::addsNothing() {
    QFETCH(Typed, typing);
    QFETCH(ItemWindowEvent, event);
    QFETCH(QStringList, after);
    CommandFixture f;
    f.initialise();
    // The duplicate rows repeat this item, in other letter case or with another spelling of page
    // 12.
    const QByteArray existing = item(QStringLiteral("Apple pie"), QStringLiteral("Cakes"),
                                     QStringLiteral("Big Book"), QStringLiteral("12"));
    f.app.store.append(existing);
    f.app.session.modified = false;
    f.runUnderTitle(QStringLiteral("Input"));
    f.rec.itemWindows.typing = {typing};
    f.rec.itemWindows.events = {event};

    enterItem(f.app);

    // The first three lines (open, focus, sound) are the same for each row and are skipped. The
    // event's own line is built from the event, so a row lists just what comes after it.
    QCOMPARE(f.rec.transcript.mid(3), QStringList{"item-event " + itemEventText(event)} + after);
    QCOMPARE(f.app.store.itemCount(), 1);
    // Compares the bytes too, since an unchanged count would not reveal an overwritten item.
    QCOMPARE(f.app.store.itemLine(1), existing);
    QVERIFY(!f.app.session.modified);
}

void InputCommandTest::fullStoreRefusesBeforeTyping() {
    CommandFixture f;
    // The argument is the free memory that the capacity is worked out from: 150150 bytes must give
    // 1000 items. The next line checks this first, so a changed memory rule fails there and not in
    // the filling loop.
    f.initialise(2 * 75 * 1001);  // capacity 1000
    QCOMPARE(f.app.store.capacity(), 1000);
    // Each append is verified, so the store is known to be exactly full when the command starts.
    for (int i = 1; i <= 1000; ++i) QVERIFY(f.app.store.append(item(QStringLiteral("r%1").arg(i))));
    f.app.session.modified = false;
    f.runUnderTitle(QStringLiteral("Input"));

    enterItem(f.app);

    // The whole transcript is compared: with no item-open line in it, the refusal is shown to come
    // before any form, and no typing or event needs to be scripted.
    QCOMPARE(
        f.rec.transcript,
        (QStringList{
            "sound WAVE_2",
            "box Notice | QuorvelW - Input | The index is full: 1000 items!\r\n"
            "Nothing was added. WRITE the index && start a new file for more items ... -> Ok"}));
    QCOMPARE(f.app.store.itemCount(), 1000);
    QVERIFY(!f.app.session.modified);
}

// Starts a QCoreApplication, so the test needs no display. The .moc include after it is required
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(InputCommandTest)
#include "tst_inputcommand.moc"
