// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a whole: its frame, the toolbar, what typed keys and mouse buttons
// ask for, closing, the clock, and what assistive technology is told.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include "Contrast.h"
#include "WindowFixture.h"
#include "platform/qt/Announcer.h"
#include "platform/qt/HighContrast.h"
#include "shell/widgets/StatusPanelWidget.h"
#include "shell/widgets/ToolbarWidget.h"

using namespace quorvel;
using namespace quorvel::testing;
using namespace Qt::StringLiterals;

// Builds a main window through WindowFixture in almost all of its tests and checks it from
// outside: geometry, screen pictures, tips, accessibility data and emitted signals. Input goes in
// as simulated mouse and key events, and QSignalSpy objects on commandRequested and quitRequested
// record what the window asked for, with the first argument holding the command code or whether to
// confirm. Status messages are followed further, to the Announcer child of the status line that
// says them. A slot ending in _data fills the table for the test of the same name, which Qt Test
// runs once per row.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleSizeAndPlace();
    void neverSmallerThanItsSize();
    void flashesShowOnTheMenuBar();
    void toolbarButtons();
    void toolbarTips_data();
    void toolbarTips();
    void typedCharacters_data();
    void typedCharacters();
    void keysStillArriveAfterTheMenuBarWasUsed();
    void rightButtonQuitsWithoutConfirming_data();
    void rightButtonQuitsWithoutConfirming();
    void closeRequestAsksAndStays();
    void closesOnlyWhenReleased();
    void clockShowsHostTime();
    void statusLineIsAnnounced();
    void statusTextsInBothModes_data();
    void statusTextsInBothModes();
    void progressIsAnnouncedOnceASecond();
    void messagesCompareByTheirWords_data();
    void messagesCompareByTheirWords();
};

void MainWindowTest::titleSizeAndPlace() {
    WindowFixture f;
    MainWindow& w = *f.window;
    QCOMPARE(w.objectName(), u"mainWindow"_s);
    QCOMPARE(w.windowTitle(), u"Quorvel v6.1 [QuorvelW]"_s);
    QCOMPARE(w.size(), QSize(552, TestWindowHeight));
    // pos() includes the window frame, unlike geometry(), so this is the outer corner of the
    // window.
    QCOMPARE(w.pos(), QPoint(0, 0));
    QVERIFY(!w.windowIcon().isNull());
    // The hints are tested one by one, because the flags also carry the window type and may carry
    // other hints.
    const Qt::WindowFlags flags = w.windowFlags();
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                                Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(flags.testFlag(hint));
    // The client area starts under the menu bar; the dialogs are placed from it.
    QCOMPARE(w.clientTopLeft(), f.work().mapToGlobal(QPoint(0, 0)));
    // The compare above would also hold for a work area at the very top of the window; this shows
    // that something takes up room over it.
    QVERIFY(f.work().y() > 0);
}

// Asks for less than the start size both ways; a widget's resize() is bounded by its minimum size,
// so 180 by 200 must come back as the start size.
void MainWindowTest::neverSmallerThanItsSize() {
    WindowFixture f;
    f.window->resize(180, 200);
    QCOMPARE(f.window->size(), QSize(552, TestWindowHeight));
    // Larger stays possible: the window can be maximised.
    f.window->resize(800, 600);
    // The exact compare needs a minimum of at most 800 by 600, so a TestWindowHeight above 600
    // would fail here.
    QCOMPARE(f.window->size(), QSize(800, 600));
}

// Compares three pictures of the menu bar: before, after one flash and after two. The third must
// equal the first, which shows that the flash is a toggle.
void MainWindowTest::flashesShowOnTheMenuBar() {
    WindowFixture f;
    // menuWidget() is null when the window has no menu bar, hence the check before its picture is
    // taken.
    QWidget* bar = f.window->menuWidget();
    QVERIFY(bar);
    const QImage normal = f.onScreen(*bar);

    // Each call changes the bar on the screen at once; every second one restores it.
    f.window->flashCaption();
    const QImage flashed = f.onScreen(*bar);
    QVERIFY(flashed != normal);
    // One pixel near the right edge at half height, away from menu titles that start on the left,
    // so that it shows plain background.
    const QRgb corner = flashed.pixel(bar->width() - 2, bar->height() / 2);
    // A background of 192 per channel turns into 255 - 192 = 63. qRgb() sets full opacity, so the
    // pixel must be opaque as well.
    QCOMPARE(corner, qRgb(255 - 192, 255 - 192, 255 - 192));  // light grey, inverted
    f.window->flashCaption();
    // The whole bar is compared, not just the corner, so a title left inverted would fail too.
    QCOMPARE(f.onScreen(*bar), normal);
}

// Walks the commands from 900 to 914, which is also the order of the buttons from left to right,
// and finds each by its object name, such as toolbarButton_900.
void MainWindowTest::toolbarButtons() {
    WindowFixture f;
    QSignalSpy commands(f.window.get(), &MainWindow::commandRequested);
    // Starting at -1 lets a first button at x = 0 pass the order check without counting as a gap.
    // Read stands further right, behind its own separator, so it does count.
    int lastRight = -1;
    int gaps = 0;
    for (int command = 900; command <= 914; ++command) {
        auto* button =
            f.window->findChild<QToolButton*>(u"toolbarButton_"_s + QString::number(command));
        QVERIFY(button);
        // bottom() is y + height - 1, so the last pixel row allowed is 35.
        QVERIFY(button->geometry().bottom() < 36);  // the toolbar is 36 pixels high
        QCOMPARE(button->iconSize(), QSize(24, 24));
        QVERIFY2(!button->icon().isNull(), "picture from BITMAP_1");
        QVERIFY(button->x() > lastRight);
        // right() is x + width - 1, so neighbours that touch differ by one. After a button ending
        // at 37 the next may start at 38; from 39 on there is a gap.
        if (button->x() > lastRight + 1) ++gaps;
        lastRight = button->geometry().right();

        // Emptied for each button; otherwise the count would grow and entry 0 would stay the first
        // button's command.
        commands.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.at(0).at(0).toInt(), command);
    }
    QCOMPARE(gaps, 4);  // the separators before Read, Input, Utilities and DOS
}

// A sample of the buttons. The key can't be derived from the tip: Size goes with Z, DOS with O and
// Help with C, so the table spells it out.
void MainWindowTest::toolbarTips_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("key");
    QTest::newRow("Read") << 900 << u"Read"_s << u"R"_s;
    QTest::newRow("Size") << 904 << u"Size"_s << u"Z"_s;
    QTest::newRow("Klear") << 905 << u"Klear"_s << u"K"_s;
    QTest::newRow("Utilities") << 910 << u"Utilities"_s << u"U"_s;
    QTest::newRow("DOS") << 911 << u"DOS"_s << u"O"_s;
    QTest::newRow("Help") << 913 << u"Help"_s << u"C"_s;
    QTest::newRow("Exit") << 914 << u"Exit"_s << u"X"_s;
}

void MainWindowTest::toolbarTips() {
    QFETCH(int, command);
    QFETCH(QString, tip);
    WindowFixture f;
    const QString number = QString::number(command);
    auto* button = f.window->findChild<QToolButton*>(u"toolbarButton_"_s + number);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), tip);
    // The action is an object of its own, named toolbar_900 where the button is toolbarButton_900,
    // and has to carry the same tip.
    QCOMPARE(f.window->findChild<QAction*>(u"toolbar_"_s + number)->toolTip(), tip);
    // A screen reader names the key that does the same.
    QFETCH(QString, key);
    // For the row Size the description must read "Size, key Z".
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
             tip + u", key "_s + key);
}

// Key and text are separate columns because the expected code follows the text: r and R share a
// key but give 114 and 82. The codes are those of a one-byte code page; 233 for e acute and 128
// for the euro sign are their places in Windows-1252.
void MainWindowTest::typedCharacters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");  // -1: no command

    const Qt::KeyboardModifiers none;
    QTest::newRow("r") << int(Qt::Key_R) << u"r"_s << none << 114;
    QTest::newRow("R") << int(Qt::Key_R) << u"R"_s << Qt::KeyboardModifiers(Qt::ShiftModifier)
                       << 82;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << u"\x1b"_s << none << 27;
    QTest::newRow("blank") << int(Qt::Key_Space) << u" "_s << none << 32;
    QTest::newRow("!") << int(Qt::Key_Exclam) << u"!"_s << none << 33;
    QTest::newRow("Enter") << int(Qt::Key_Return) << u"\r"_s << none << 13;
    // A Ctrl key event may carry the letter or the control character as its text. This row and the
    // next hold both forms to the same code, 1, as A is the first letter.
    QTest::newRow("Ctrl+A as a letter")
        << int(Qt::Key_A) << u"a"_s << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+A as a control character")
        << int(Qt::Key_A) << u"\x01"_s << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    // Y is the 25th letter, hence 25.
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << u"y"_s
                            << Qt::KeyboardModifiers(Qt::ControlModifier) << 25;
    QTest::newRow("e acute") << int(Qt::Key_Eacute) << u"\u00e9"_s << none << 233;
    QTest::newRow("euro sign") << int(Qt::Key_unknown) << u"\u20ac"_s << none << 128;
    QTest::newRow("outside the code page") << int(Qt::Key_unknown) << u"\u0416"_s << none << -1;
    QTest::newRow("F1 types nothing") << int(Qt::Key_F1) << QString() << none << -1;
    // The same key and text as in the first row; Alt alone makes the difference between 114 and no
    // command.
    QTest::newRow("Alt+R") << int(Qt::Key_R) << u"r"_s << Qt::KeyboardModifiers(Qt::AltModifier)
                           << -1;
    QTest::newRow("Alt+F opens the menu")
        << int(Qt::Key_F) << u"f"_s << Qt::KeyboardModifiers(Qt::AltModifier) << -1;
}

// Sends one keystroke per row and expects exactly one command with the row's code, or none where
// the code is negative.
void MainWindowTest::typedCharacters() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    WindowFixture f;
    QSignalSpy commands(f.window.get(), &MainWindow::commandRequested);

    // Click sends a press and a release, so the count of one below also shows that the release
    // asks for nothing. This call takes the text as given, which the Ctrl and euro sign rows
    // depend on.
    QTest::sendKeyEvent(QTest::Click, f.window.get(), Qt::Key(key), text, modifiers);
    // Alt+F may leave a menu open, which would still hold the keyboard while the fixture is taken
    // down.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();

    if (code < 0) {
        QCOMPARE(commands.size(), 0);
    } else {
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.at(0).at(0).toInt(), code);
    }
}

// Tapping Alt or closing a menu with Esc puts the menu bar in keyboard mode; afterwards
// Esc and letters that are also menu mnemonics must reach the dispatcher again.
void MainWindowTest::keysStillArriveAfterTheMenuBarWasUsed() {
    WindowFixture f;
    // Without an active window focusWidget() is null, and the menu bar could not take and give
    // back the focus as it does for a user.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QSignalSpy commands(f.window.get(), &MainWindow::commandRequested);
    // Asked anew before each key, because the menu bar may take the focus and give it back.
    // Sending all keys to one fixed widget would bypass the very state that is tested.
    const auto focused = [&]() -> QWidget* {
        return QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get();
    };

    // A press and release of Alt with no other key in between is the tap that puts the menu bar in
    // keyboard mode.
    QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
    // This Esc leaves keyboard mode and must not count as a command: the spy is already running,
    // and the expected list has just one 27, from the loop.
    QTest::keyClick(focused(), Qt::Key_Escape);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F, Qt::Key_U, Qt::Key_H, Qt::Key_D}) {
        QTest::keyClick(focused(), key);
        // If a letter does open a menu, it is closed so that the remaining keys are not swallowed;
        // the letter's code is then missing from the list below.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    QList<int> codes;
    for (const QList<QVariant>& signal : commands) codes << signal.at(0).toInt();
    // One compare covers missing, doubled and reordered commands. The letters were sent without
    // Shift, so lower-case codes are due.
    QCOMPARE(codes, (QList<int>{27, 'f', 'u', 'h', 'd'}));
}

// The first column is the object name of the widget to click, the second how many quit requests
// the click must cause.
void MainWindowTest::rightButtonQuitsWithoutConfirming_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("quits");
    QTest::newRow("work area") << u"workArea"_s << 1;
    QTest::newRow("status line") << u"statusLine"_s << 1;
    QTest::newRow("clock") << u"clockPanel"_s << 1;
    QTest::newRow("toolbar button") << u"toolbarButton_905"_s << 0;
    QTest::newRow("toolbar between buttons") << u"toolbar"_s << 0;
}

void MainWindowTest::rightButtonQuitsWithoutConfirming() {
    QFETCH(QString, where);
    QFETCH(int, quits);
    WindowFixture f;
    QSignalSpy quit(f.window.get(), &MainWindow::quitRequested);
    QSignalSpy commands(f.window.get(), &MainWindow::commandRequested);
    auto* target = f.window->findChild<QWidget*>(where);
    QVERIFY(target);
    // The toolbar's centre lies among the buttons, so its click goes close to the left edge, at
    // half the height of 36 pixels. The other widgets are clicked in the middle.
    const QPoint point = where == u"toolbar" ? QPoint(3, 18) : target->rect().center();

    QTest::mouseClick(target, Qt::RightButton, {}, point);
    QCOMPARE(quit.size(), quits);
    // The argument tells whether to confirm: false here, true for a close request. With no request
    // recorded there is no entry 0 to read, hence the condition.
    if (quits) QCOMPARE(quit.at(0).at(0).toBool(), false);
    // Over a button too, the right mouse button must not act like the left one.
    QCOMPARE(commands.size(), 0);
}

void MainWindowTest::closeRequestAsksAndStays() {
    WindowFixture f;
    QSignalSpy quit(f.window.get(), &MainWindow::quitRequested);
    // close() returns false when the window refuses the close event. Nothing is connected to
    // quitRequested here, so the window must stay open.
    QVERIFY(!f.window->close());
    QCOMPARE(quit.size(), 1);
    QCOMPARE(quit.at(0).at(0).toBool(), true);
    QVERIFY(f.window->isVisible());

    // Alt+F4 that no window manager took is the same request.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F4, Qt::AltModifier);
    // The spy still holds the first request, so the one from the key is at index 1.
    QCOMPARE(quit.size(), 2);
    QCOMPARE(quit.at(1).at(0).toBool(), true);
}

void MainWindowTest::closesOnlyWhenReleased() {
    WindowFixture f;
    auto* clock = f.window->findChild<QTimer*>(u"clockTimer"_s);
    QVERIFY(clock);
    // Twice a second, so that the seconds on the panel lag by no more than about half a second.
    QCOMPARE(clock->interval(), 500);
    QVERIFY(clock->isActive());

    // The quit procedure releases the window while the close request is being handled.
    connect(f.window.get(), &MainWindow::quitRequested, f.window.get(), &MainWindow::release);
    // Both objects live in one thread, so the connected release() runs inside this call, and the
    // checks below need no event loop in between.
    f.window->close();
    QVERIFY(!f.window->isVisible());
    // Once released, the window must not go on updating a clock that no one sees.
    QVERIFY(!clock->isActive());
}

// The time comes from the host double, so the test sets clockNow and calls updateClock() itself
// instead of waiting for the timer.
void MainWindowTest::clockShowsHostTime() {
    WindowFixture f;
    StatusPanelWidget* clock = f.work().clockPanel();
    QCOMPARE(clock->text(), u"09:05:03"_s);  // the double's time: two digits per field
    QCOMPARE(f.work().datePanel()->text(), u"Mon, Dec 21/26"_s);

    f.ports.host.clockNow = QDateTime(QDate(2026, 12, 22), QTime(23, 59, 58));
    f.window->updateClock();
    QCOMPARE(clock->text(), u"23:59:58"_s);
    // Checked after the update, to show that a new text leaves the clock blue.
    QVERIFY(clock->colour() == colours::Blue);
    QCOMPARE(f.work().datePanel()->text(), u"Mon, Dec 21/26"_s);  // the start-up date stays
}

namespace {

// Searches the accessibility tree depth first, a parent before its children, and returns the
// matches in that order. Null children are skipped, but the interface passed in must not be null.
QList<QAccessibleInterface*> withRole(QAccessibleInterface* iface, QAccessible::Role role) {
    QList<QAccessibleInterface*> found;
    if (iface->role() == role) found << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i)) found << withRole(child, role);
    return found;
}

// Collects the first argument of each emission in order, so that one list compare checks texts,
// order and number.
QStringList saidTexts(const QSignalSpy& spy) {
    QStringList texts;
    for (const QList<QVariant>& call : spy) texts << call.at(0).toString();
    return texts;
}

}  // namespace

// Assistive technology reads the status line as the status bar, named by its text, and
// hears every new message through a notification. (Whether the events reach a screen
// reader is tested end to end over AT-SPI: offscreen, Qt sends none.)
void MainWindowTest::statusLineIsAnnounced() {
    WindowFixture f;
    StatusPanelWidget* line = f.work().statusLine();
    const QList<QWidget*> named{f.window.get(), f.work().toolbar(), f.work().datePanel(),
                                f.work().clockPanel()};
    for (QWidget* widget : named) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    }
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(f.window.get());
    // The search covers the whole window, so a date or clock panel that also reported itself as a
    // status bar would make this list longer than one.
    const QList<QAccessibleInterface*> bars = withRole(root, QAccessible::StatusBar);
    QCOMPARE(bars.size(), 1);  // the status line alone
    QCOMPARE(bars.first()->object(), line);
    // Reads the name afresh at each call, so it follows the line as the test writes and clears it.
    const auto name = [line] {
        return QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name);
    };
    auto* announcer = line->findChild<Announcer*>();
    QVERIFY(announcer);
    // The spy must exist before the first message, or that message would be missing from the list.
    QSignalSpy said(announcer, &Announcer::said);

    // What a screen reader reads is what the line shows, "&&" as "&"; each message is said.
    f.window->writeStatus(u"Clear memory && reset file to zero"_s, colours::DarkRed);
    QCOMPARE(name(), u"Clear memory & reset file to zero"_s);
    // Clearing empties the name but is not said: the list below holds no empty text.
    f.window->clearStatus();
    QCOMPARE(name(), QString());
    f.window->writeStatus(u"Writing ...QUORVEL.OQX"_s, colours::DarkRed);
    f.window->writeStatus(u"Writing ...QUORVEL.OQX"_s, colours::DarkRed);  // no change
    // A redraw erases the status line, so the name is empty again, and this too passes in silence.
    f.window->redraw();
    QCOMPARE(name(), QString());
    // Moves the double from 09:05:03 to 09:05:04, the time read as the clock's description at the
    // end.
    f.ports.host.clockNow = f.ports.host.clockNow.addSecs(1);
    f.window->updateClock();  // the clock runs without a word
    QCOMPARE(saidTexts(said),
             (QStringList{u"Clear memory & reset file to zero"_s, u"Writing ...QUORVEL.OQX"_s}));

    // value(0) gives null for an empty list, so a missing notification fails the next check
    // instead of reading past the end.
    QAccessibleInterface* notification = withRole(root, QAccessible::Notification).value(0);
    QVERIFY(notification);
    QCOMPARE(notification->object(), announcer);
    // The notification keeps the last message although the redraw has already emptied the status
    // line.
    QCOMPARE(notification->text(QAccessible::Name), u"Writing ...QUORVEL.OQX"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(f.work().clockPanel())
                 ->text(QAccessible::Description),
             u"09:05:04"_s);
}

// Per-item progress is said at most once a second, and its last text is said.
void MainWindowTest::progressIsAnnouncedOnceASecond() {
    WindowFixture f;
    auto* announcer = f.work().statusLine()->findChild<Announcer*>();
    QVERIFY(announcer);
    QSignalSpy said(announcer, &Announcer::said);
    // Forty texts that differ only in their number: the first is said at once, the others are held
    // back.
    for (int item = 1; item <= 40; ++item)
        f.window->writeStatus(u"Checking ... File #"_s + QString::number(item), colours::DarkRed);
    // Other words are said without waiting for the second to pass.
    f.window->writeStatus(u"Checking ... Recipe #1"_s, colours::DarkRed);  // another message
    for (int item = 2; item <= 40; ++item)
        f.window->writeStatus(u"Checking ... Recipe #"_s + QString::number(item), colours::DarkRed);
    QCOMPARE(saidTexts(said),
             (QStringList{u"Checking ... File #1"_s, u"Checking ... Recipe #1"_s}));

    // Runs the event loop until the next text is said, and returns as soon as it is; the ten
    // seconds are just the upper limit.
    QVERIFY(said.wait(10000));  // a second after the last said, however loaded the machine
    // The text held back is replaced by each newer one, so number 40 comes out and not number 2.
    QCOMPARE(said.last().at(0).toString(), u"Checking ... Recipe #40"_s);
    QVERIFY(!said.wait(1200));  // nothing more to say
    // File #1, Recipe #1 and Recipe #40. File #40 was still held back when the recipes began and
    // is dropped.
    QCOMPARE(said.size(), 3);
}

// Whether a text is told at once rests on this compare; its block-wise fast path must give
// the character-wise answer wherever the difference lies.
void MainWindowTest::messagesCompareByTheirWords_data() {
    using L = Announcer::Likeness;
    // Same means equal texts, OtherNumbers texts that differ in their digits alone, and
    // OtherMessage a difference in anything else.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("before");
    QTest::addColumn<L>("likeness");
    QTest::newRow("same") << u"Checking ... File #12"_s << u"Checking ... File #12"_s << L::Same;
    QTest::newRow("next item") << u"Checking ... File #13"_s << u"Checking ... File #12"_s
                               << L::OtherNumbers;
    // 24 characters are three blocks of eight with no rest, while the 21 characters of the rows
    // above leave five over.
    QTest::newRow("same, three whole blocks")
        << u"Checking ... File #12345"_s << u"Checking ... File #12345"_s << L::Same;
    // The difference lies in the very last character of the third block.
    QTest::newRow("next item, last block")
        << u"Checking ... File #12346"_s << u"Checking ... File #12345"_s << L::OtherNumbers;
    QTest::newRow("one digit more")
        << u"Checking ... File #10"_s << u"Checking ... File #9"_s << L::OtherNumbers;
    // The numbers differ in length, so the equal words behind them stand one place apart and can't
    // be compared index by index.
    QTest::newRow("number inside")
        << u"12 matches found ..."_s << u"7 matches found ..."_s << L::OtherNumbers;
    QTest::newRow("two numbers") << u"Files in Memory: 13      Room Left: 15987"_s
                                 << u"Files in Memory: 12      Room Left: 15988"_s
                                 << L::OtherNumbers;
    // Equal lengths and equal numbers; the difference is in the first eight characters, before a
    // tail that starts alike.
    QTest::newRow("words before the last number")
        << u"Printing ... Page #3"_s << u"Checking ... File #3"_s << L::OtherMessage;
    QTest::newRow("other word") << u"Checking ... Recipe #1"_s << u"Checking ... File #1"_s
                                << L::OtherMessage;
    // The difference is in the last of 19 characters, behind two whole blocks.
    QTest::newRow("last letter") << u"Reloading ... A.OQX"_s << u"Reloading ... A.OQY"_s
                                 << L::OtherMessage;
    QTest::newRow("longer") << u"Checking ... File #1!"_s << u"Checking ... File #1"_s
                            << L::OtherMessage;
    QTest::newRow("after empty") << u"Checking ... File #1"_s << QString() << L::OtherMessage;
    QTest::newRow("to empty") << QString() << u"Size"_s << L::OtherMessage;
    // Without its digits the text is as empty as the one before, so just the numbers differ.
    QTest::newRow("digits after empty") << u"42"_s << QString() << L::OtherNumbers;
    // A number that is there on one side alone still counts as a change of numbers.
    QTest::newRow("short") << u"ab1"_s << u"ab"_s << L::OtherNumbers;
    // The first text ends in an Arabic-Indic three, so digits outside ASCII must count as digits
    // too.
    QTest::newRow("other digits") << u"File \u0663"_s << u"File 3"_s << L::OtherNumbers;
}

void MainWindowTest::messagesCompareByTheirWords() {
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(Announcer::Likeness, likeness);
    QCOMPARE(Announcer::compare(text, before), likeness);
}

void MainWindowTest::statusTextsInBothModes_data() {
    QTest::addColumn<int>("colour");  // an index into the table below
    QTest::addColumn<bool>("high");
    QTest::addColumn<QColor>("drawn");
    const std::pair<Rgb, QColor> table[] = {{colours::Blue, QColor(0, 0, 192)},
                                            {colours::DarkRed, QColor(96, 0, 0)},
                                            {colours::Red, QColor(150, 0, 0)},
                                            {colours::Black, QColor(0, 0, 0)}};
    // Gives two rows per colour, eight in all: its own value by default and the table's second
    // value in high contrast.
    for (int i = 0; i < 4; ++i) {
        const Rgb own = table[i].first;
        QTest::addRow("%s", qPrintable(colourName(own)))
            << i << false << QColor(own.r, own.g, own.b);
        QTest::addRow("%s, high contrast", qPrintable(colourName(own)))
            << i << true << table[i].second;
    }
}

// A status text is drawn in its own colour by default, and in high contrast in one that reads
// at 4.5:1 or more on the status line, measured on what the line paints.
void MainWindowTest::statusTextsInBothModes() {
    QFETCH(int, colour);
    QFETCH(bool, high);
    QFETCH(QColor, drawn);
    // Must keep the order of the table in the data function, as the row holds an index and not the
    // colour itself.
    const Rgb own[] = {colours::Blue, colours::DarkRed, colours::Red, colours::Black};
    setHighContrast(high);
    // A failed check returns from the function early, and the guard still resets the mode for the
    // next row. The fixture, declared after it, is destroyed first.
    const auto restore = qScopeGuard([] { setHighContrast(false); });
    WindowFixture f;
    f.window->writeStatus(u"MMMMMMMM Needs at least 2 items to SORT!"_s, own[colour]);
    StatusPanelWidget* line = f.work().statusLine();
    QTRY_COMPARE(line->text(), u"MMMMMMMM Needs at least 2 items to SORT!"_s);
    const QImage picture = line->grab().toImage();
    // Inside the panel's bevel, where the text stands.
    const testing::InkAndPaper seen =
        testing::inkAndPaper(picture, picture.rect().adjusted(4, 3, -4, -3));
    const QString what = QStringLiteral("%1 on %2, %3:1")
                             .arg(seen.ink.name(), seen.paper.name())
                             .arg(seen.ratio(), 0, 'f', 2);
    // Smoothed letter edges mix with the background, so each channel may be off by up to 40: for
    // an expected red of 96, anything from 56 to 136 passes.
    QVERIFY2(std::abs(seen.ink.red() - drawn.red()) <= 40 &&
                 std::abs(seen.ink.green() - drawn.green()) <= 40 &&
                 std::abs(seen.ink.blue() - drawn.blue()) <= 40,
             qPrintable(QStringLiteral("drawn in ") + drawn.name() + QStringLiteral(": ") + what));
    // The contrast is required in high contrast mode alone; by default the colour itself is what
    // counts.
    if (high) QVERIFY2(seen.ratio() >= 4.5, qPrintable(what));
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
