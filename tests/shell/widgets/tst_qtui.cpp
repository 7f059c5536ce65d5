// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt Ui: message boxes, status line, cursor, choice popup and about box.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>

#include "WindowFixture.h"
#include "WindowTestHelpers.h"
#include "platform/qt/AfterFileDialog.h"
#include "platform/qt/Announcer.h"
#include "platform/qt/SoundOutput.h"
#include "platform/qt/SoundPlayer.h"
#include "shell/widgets/AboutDialog.h"
#include "shell/widgets/QtUi.h"
#include "shell/widgets/StatusPanelWidget.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Puts QtUi through its message boxes, choice popup, about box, status line, cursor and sounds. A
// call that opens a box or popup returns only after it has closed, so a test first registers a
// callback with onNextModal() or onNextPopup() and then makes the call; the callback checks the
// widget and has to close it. The main window comes from a WindowFixture and is handed over with
// setMainWindow(), and several tests compare the behaviour before and after that. Waits go to
// clock doubles that write to a shared CallLog, which is emptied before each test.
enum class Leave { Click, Escape, Close };

// A clock that notes, at each wait, what the status line shows then.
class StatusPeekingClock final : public Clock {
public:
    // Keeps references to both arguments, so the log and the fixture must outlive the clock.
    StatusPeekingClock(CallLog& log, const WindowFixture& fixture) : log_(log), fixture_(fixture) {}
    // Does not wait. It joins the ticks and the status text of that moment into one entry, which
    // shows that the text was up during the wait and not just at some time before it.
    void waitTicks(int ticks) override {
        log_ << QStringLiteral("wait ") + QString::number(ticks) + QStringLiteral(" | ") +
                    fixture_.work().statusLine()->text();
    }
    void waitMs(int ms) override {
        log_ << QStringLiteral("wait ") + QString::number(ms) + QStringLiteral(" ms");
    }

private:
    CallLog& log_;
    const WindowFixture& fixture_;
};

}  // namespace

// One object serves all tests and rows, so the log would carry over from one to the next if it
// were not cleared.
class TestQtUi : public QObject {
    Q_OBJECT

    CallLog log;
    // Built from the log, which therefore has to be declared first: members are initialised in the
    // order of their declaration.
    FakeClock clock{log};
    // Its source of outputs returns null, so a cue played through it makes no sound and is not
    // held on the clock.
    SoundPlayer silence{[] { return nullptr; }};

private Q_SLOTS:
    // Qt Test calls init() before each test function and again before each data row.
    void init() { log.clear(); }

    void messageBoxHasTheKindsButtonsAndIcon_data();
    void messageBoxHasTheKindsButtonsAndIcon();
    void messageBoxAnswers_data();
    void messageBoxAnswers();
    void messageBoxShowsTheTextAsStored();
    void aQuestionRightAfterAFileDialogIsSaid_data();
    void aQuestionRightAfterAFileDialogIsSaid();
    void messageBoxIsAsWideAsItsCaption_data();
    void messageBoxIsAsWideAsItsCaption();
    void boxesAreOwnedByTheMainWindowOnceItExists();

    void statusGoesToTheMainWindowOnceItExists();
    void showStatusWritesWaitsAndClears();
    void waitCursorsDoNotStack();

    void choicePopupReturnsThePosition_data();
    void choicePopupReturnsThePosition();
    void choicePopupIsCentredByTheEstimate();

    void aboutBoxShowsTitleFirstLineAndOtherText();
    void soundsReturnAndChangeNothingElse();
};

void TestQtUi::messageBoxHasTheKindsButtonsAndIcon_data() {
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("name");
    QTest::newRow("question") << BoxKind::Question << int(QMessageBox::Yes | QMessageBox::No)
                              << int(QMessageBox::Question) << QStringLiteral("questionBox");
    QTest::newRow("three-way") << BoxKind::ThreeWay
                               << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                               << int(QMessageBox::Question) << QStringLiteral("threeWayBox");
    QTest::newRow("notice") << BoxKind::Notice << int(QMessageBox::Ok)
                            << int(QMessageBox::Information) << QStringLiteral("noticeBox");
    // The warning carries the question icon, unlike the notice with its information icon.
    QTest::newRow("start-up warning")
        << BoxKind::StartupWarning << int(QMessageBox::Ok | QMessageBox::Cancel)
        << int(QMessageBox::Question) << QStringLiteral("startupWarningBox");
}

void TestQtUi::messageBoxHasTheKindsButtonsAndIcon() {
    QFETCH(BoxKind, kind);
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(QString, name);
    QtUi ui(clock, silence);
    // The checks run in the callback, which is not called if no box appears; this flag turns that
    // case into a failure.
    bool seen = false;
    onNextModal([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        seen = true;
        QCOMPARE(int(box->standardButtons()), buttons);
        // Each standard button is one bit, so Yes, No and Cancel together have three bits set and
        // call for three buttons. A button added outside the standard set would break the
        // equality.
        QCOMPARE(box->buttons().size(), qPopulationCount(uint(buttons)));
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(box->objectName(), name);
        QCOMPARE(box->accessibleName(), QStringLiteral("QuorvelW - Read"));
        QCOMPARE(box->windowTitle(), QStringLiteral("QuorvelW - Read"));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Which button is clicked doesn't matter here; the click ends the box so that messageBox()
        // can return.
        box->buttons().constFirst()->click();
    });
    ui.messageBox(kind, QStringLiteral("QuorvelW - Read"), QStringLiteral("text"));
    QVERIFY(seen);
}

// Leaving without a button gives the answer that commits to least: No for a question, Cancel for
// the three-way box and the start-up warning, and Ok for a notice, which has no other. Those rows
// hold 0 as button, which is not read.
void TestQtUi::messageBoxAnswers_data() {
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<int>("button");  // for Leave::Click
    QTest::addColumn<Answer>("answer");
    using B = QMessageBox;
    QTest::newRow("question yes") << BoxKind::Question << Leave::Click << int(B::Yes)
                                  << Answer::Yes;
    QTest::newRow("question no") << BoxKind::Question << Leave::Click << int(B::No) << Answer::No;
    QTest::newRow("question esc") << BoxKind::Question << Leave::Escape << 0 << Answer::No;
    QTest::newRow("question close") << BoxKind::Question << Leave::Close << 0 << Answer::No;
    QTest::newRow("three-way yes")
        << BoxKind::ThreeWay << Leave::Click << int(B::Yes) << Answer::Yes;
    QTest::newRow("three-way no") << BoxKind::ThreeWay << Leave::Click << int(B::No) << Answer::No;
    QTest::newRow("three-way cancel")
        << BoxKind::ThreeWay << Leave::Click << int(B::Cancel) << Answer::Cancel;
    QTest::newRow("three-way esc") << BoxKind::ThreeWay << Leave::Escape << 0 << Answer::Cancel;
    QTest::newRow("three-way close") << BoxKind::ThreeWay << Leave::Close << 0 << Answer::Cancel;
    QTest::newRow("notice ok") << BoxKind::Notice << Leave::Click << int(B::Ok) << Answer::Ok;
    QTest::newRow("notice esc") << BoxKind::Notice << Leave::Escape << 0 << Answer::Ok;
    QTest::newRow("start-up ok") << BoxKind::StartupWarning << Leave::Click << int(B::Ok)
                                 << Answer::Ok;
    QTest::newRow("start-up cancel")
        << BoxKind::StartupWarning << Leave::Click << int(B::Cancel) << Answer::Cancel;
    QTest::newRow("start-up esc") << BoxKind::StartupWarning << Leave::Escape << 0
                                  << Answer::Cancel;
    QTest::newRow("start-up close")
        << BoxKind::StartupWarning << Leave::Close << 0 << Answer::Cancel;
}

void TestQtUi::messageBoxAnswers() {
    QFETCH(BoxKind, kind);
    QFETCH(Leave, leave);
    QFETCH(int, button);
    QFETCH(Answer, answer);
    QtUi ui(clock, silence);
    onNextModal([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        // Escape arrives as a key and Close as a request to the window; the two take different
        // ways through the box, so each has rows of its own.
        switch (leave) {
            case Leave::Click:
                box->button(QMessageBox::StandardButton(button))->click();
                break;
            case Leave::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Leave::Close:
                box->close();
                break;
        }
    });
    // The box is answered while this call is running; the value it returns after that is what the
    // row is about.
    QCOMPARE(ui.messageBox(kind, QStringLiteral("QuorvelW"), QStringLiteral("text")), answer);
}

// Stored texts have Windows line ends and doubled ampersands; the box must show a plain line break
// and a single "&".
void TestQtUi::messageBoxShowsTheTextAsStored() {
    QtUi ui(clock, silence);
    QString shown;
    onNextModal([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        shown = box->text();
        // As plain text, a "<" in a message is shown as it is and not read as markup.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Ok)->click();
    });
    ui.messageBox(BoxKind::Notice, QStringLiteral("QuorvelW - Find"),
                  QStringLiteral("Data has been modified!\r\nSAVE first && try again ..."));
    QCOMPARE(shown, QStringLiteral("Data has been modified!\nSAVE first & try again ..."));
}

void TestQtUi::aQuestionRightAfterAFileDialogIsSaid_data() {
    QTest::addColumn<bool>("fileDialog");
    QTest::addColumn<bool>("keyBetween");
    QTest::addColumn<QStringList>("said");  // what each of two boxes in a row says
    // The spoken form of the text passed below: the line break has become a blank and "&&" a
    // single "&".
    const QString question = QStringLiteral("QUORVEL.OQX already exists! Back it up? Yes & no");
    // An empty entry means that the box has no Announcer at all. The second box gets one because
    // the first has used up the note of the file dialog.
    QTest::newRow("right after the file dialog: the first box")
        << true << false << QStringList{question, QString()};
    QTest::newRow("a key pressed in between") << true << true << QStringList{QString(), QString()};
    QTest::newRow("no file dialog") << false << false << QStringList{QString(), QString()};
}

// Only the first box after a file dialog, before any input, is said aloud as well.
void TestQtUi::aQuestionRightAfterAFileDialogIsSaid() {
    QFETCH(bool, fileDialog);
    QFETCH(bool, keyBetween);
    QFETCH(QStringList, said);
    WindowFixture f;
    QtUi ui(clock, silence);
    ui.setMainWindow(f.window.get());
    // The note is kept outside the QtUi object, through a free function, so no call on ui is
    // needed here.
    if (fileDialog) noteFileDialogClosed();
    // Shift types no character, yet it counts as input and must be enough to cancel the
    // announcement.
    if (keyBetween) QTest::keyClick(f.window.get(), Qt::Key_Shift);
    for (const QString& expected : said) {
        // Registered again for each box, as it serves just the next one. The captured text stays
        // valid because messageBox() returns before the loop moves on.
        onNextModal([&](QWidget* widget) {
            auto* announcer = widget->findChild<Announcer*>();
            if (expected.isEmpty()) {
                QVERIFY2(!announcer, "a box that is not right after a file dialog says its text");
            } else {
                QVERIFY(announcer);
                // The text may reach the announcer a little after the box is shown, so the compare
                // is retried while events run.
                QTRY_COMPARE(announcer->accessibleName(), expected);
                QVERIFY(announcer->isVisible());
            }
            qobject_cast<QMessageBox*>(widget)->button(QMessageBox::No)->click();
        });
        ui.messageBox(BoxKind::ThreeWay, QStringLiteral("QuorvelW - Write"),
                      QStringLiteral("QUORVEL.OQX already exists!\r\nBack it up? Yes && no"));
    }
}

// In both rows the caption is longer than the text, so a box sized by its text alone would be too
// narrow.
void TestQtUi::messageBoxIsAsWideAsItsCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("short text") << QStringLiteral("QuorvelW - Input") << QStringLiteral("OK?");
    QTest::newRow("long caption")
        << QStringLiteral("QuorvelW - Directory [Change] of the recipes on the second disk")
        << QStringLiteral("Done.");
}

void TestQtUi::messageBoxIsAsWideAsItsCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QtUi ui(clock, silence);
    int width = 0, textWidth = 0;
    onNextModal([&](QWidget* widget) {
        // The width is read while the box is on the screen, after its layout is done.
        width = widget->width();
        textWidth = QFontMetrics(widget->font()).horizontalAdvance(text);
        widget->close();
    });
    ui.messageBox(BoxKind::Notice, caption, text);
    // A default QFont is the application's font; in bold it serves as the measure for the title
    // bar.
    QFont bold;
    bold.setBold(true);
    // The caption and the window manager's icon and buttons beside it.
    QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(caption) + 100,
             qPrintable(QString::number(width)));
    // Widening for the caption must not come at the cost of the text, measured in the box's own
    // font.
    QVERIFY(width > textWidth);
}

// The main window exists from the start, yet the first box has no owner: what counts is the call
// to setMainWindow(), not the window's existence.
void TestQtUi::boxesAreOwnedByTheMainWindowOnceItExists() {
    QtUi ui(clock, silence);
    WindowFixture main;
    QList<QWidget*> owners;
    // Registers the callback for one box, so it has to be called before each of the two. The owner
    // is noted while the box is still open.
    const auto answerAndNoteOwner = [&] {
        onNextModal([&](QWidget* widget) {
            owners << widget->parentWidget();
            qobject_cast<QMessageBox*>(widget)->button(QMessageBox::Ok)->click();
        });
    };
    answerAndNoteOwner();
    ui.messageBox(BoxKind::Notice, QStringLiteral("QuorvelW"), QStringLiteral("before"));
    ui.setMainWindow(main.window.get());
    answerAndNoteOwner();
    ui.messageBox(BoxKind::Notice, QStringLiteral("QuorvelW"), QStringLiteral("after"));
    QCOMPARE(owners, (QList<QWidget*>{nullptr, main.window.get()}));
}

void TestQtUi::statusGoesToTheMainWindowOnceItExists() {
    QtUi ui(clock, silence);
    WindowFixture main;
    const StatusPanelWidget& status = *main.work().statusLine();
    // Before the main window is handed over, the window half does nothing.
    ui.writeStatus(QStringLiteral("Writing ..."), colours::DarkRed);
    ui.flashCaption();
    ui.redrawMainWindow();
    // Has no window to close yet; the check below that the fixture's window is still visible rests
    // on this.
    ui.closeMainWindow();
    QCOMPARE(status.text(), QString());
    // Without a main window the position falls back to the origin.
    QCOMPARE(ui.clientTopLeft(), QPoint(0, 0));
    QVERIFY(main.window->isVisible());

    ui.setMainWindow(main.window.get());
    ui.writeStatus(QStringLiteral("Writing ..."), colours::DarkRed);
    QCOMPARE(status.text(), QStringLiteral("Writing ..."));
    ui.clearStatus();
    QCOMPARE(status.text(), QString());
    ui.writeStatus(QStringLiteral("Sorting ..."), colours::DarkRed);
    ui.redrawMainWindow();  // the status line is erased
    QCOMPARE(status.text(), QString());
    QCOMPARE(ui.clientTopLeft(), main.window->clientTopLeft());
    // Closes the window for good, whereas a plain close() on it just asks to quit and leaves it
    // open.
    ui.closeMainWindow();
    QVERIFY(!main.window->isVisible());
}

void TestQtUi::showStatusWritesWaitsAndClears() {
    WindowFixture main;
    // Takes the place of the shared clock, so that the status line can be read in the middle of
    // showStatus().
    StatusPeekingClock peeking(log, main);
    QtUi ui(peeking, silence);
    ui.setMainWindow(main.window.get());
    ui.showStatus(QStringLiteral("PRINTER not ready!"), colours::DarkRed, 35);
    // A single entry: one wait of 35 ticks with the text on the line. Clearing before the wait
    // would leave the part after the bar empty.
    QCOMPARE(log, CallLog{QStringLiteral("wait 35 | PRINTER not ready!")});
    QCOMPARE(main.work().statusLine()->text(), QString());
}

// Qt keeps override cursors on a stack, where two pushes need two restores. Here one Arrow must
// undo any number of Waits, or the wait cursor would stay after nested work.
void TestQtUi::waitCursorsDoNotStack() {
    QtUi ui(clock, silence);
    QVERIFY(!QApplication::overrideCursor());
    ui.setCursor(CursorShape::Arrow);  // nothing to undo
    QVERIFY(!QApplication::overrideCursor());
    ui.setCursor(CursorShape::Wait);
    // The repeated Wait is the point of the test: if it were pushed a second time, the single
    // Arrow below would leave one behind.
    ui.setCursor(CursorShape::Wait);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.setCursor(CursorShape::Arrow);
    QVERIFY(!QApplication::overrideCursor());
    // An Arrow too many must do no harm, just as at the start.
    ui.setCursor(CursorShape::Arrow);
    QVERIFY(!QApplication::overrideCursor());
}

// The pieces between the bars are counted from 0, title and separator included: in the first list
// VIEW is 0, the separator 1, Inde&X 2 and &Item 3. The letter after "&" is the key that picks a
// choice.
void TestQtUi::choicePopupReturnsThePosition_data() {
    const QString view = QStringLiteral("VIEW|-|Inde&X|&Item");
    const QString utilities = QStringLiteral(
        "UTILS|-|&Free Space|&Copy File(s)|&Kill File(s)|Re&Name File|"
        "&Make Folder|&Directory [Change]");
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("result");
    QTest::newRow("mnemonic I") << view << QList<int>{Qt::Key_I} << 3;
    QTest::newRow("mnemonic X") << view << QList<int>{Qt::Key_X} << 2;
    // It opens on the first choice, so that the first Down goes to the second.
    QTest::newRow("first choice") << view << QList<int>{Qt::Key_Return} << 2;
    QTest::newRow("down to the second") << view << QList<int>{Qt::Key_Down, Qt::Key_Return} << 3;
    // From position 2, Up passes over the separator at 1 and lands on the title. Its result of 0
    // is the same as for Esc, so picking the title counts as no choice.
    QTest::newRow("up skips the separator to the title")
        << view << QList<int>{Qt::Key_Up, Qt::Key_Return} << 0;
    QTest::newRow("first utility") << utilities << QList<int>{Qt::Key_Return} << 2;
    QTest::newRow("esc") << view << QList<int>{Qt::Key_Escape} << 0;
    QTest::newRow("last utility") << utilities << QList<int>{Qt::Key_D} << 7;
    // The key is the marked letter and not the first one: "Re&Name File" answers to N.
    QTest::newRow("rename utility") << utilities << QList<int>{Qt::Key_N} << 5;
}

void TestQtUi::choicePopupReturnsThePosition() {
    QFETCH(QString, choices);
    QFETCH(QList<int>, keys);
    QFETCH(int, result);
    QtUi ui(clock, silence);
    onNextPopup([&](QMenu* menu) {
        QVERIFY(menu);
        // The first choice may become active a little after the popup opens, and keys sent sooner
        // would start from nowhere.
        QTRY_VERIFY(menu->activeAction());
        // Position 2 holds for both lists, as each starts with a title and a separator.
        QCOMPARE(menu->actions().indexOf(menu->activeAction()), 2);
        for (int key : keys) QTest::keyClick(menu, Qt::Key(key));
    });
    QCOMPARE(ui.choicePopup(choices, QPoint(276, 225)), result);
    // The popup must be gone by the time the call returns, or it would go on taking keys.
    QVERIFY(!QApplication::activePopupWidget());
}

// The popup is centred on the given point by an estimate made from the font, not by its real size,
// so the test repeats that sum with the menu's own font.
void TestQtUi::choicePopupIsCentredByTheEstimate() {
    QtUi ui(clock, silence);
    QPoint topLeft;
    QStringList texts;
    QPoint expected;
    onNextPopup([&](QMenu* menu) {
        QVERIFY(menu);
        topLeft = menu->pos();
        // Turns the menu back into the pieces it was made from, "-" for a separator, so that it
        // can be compared with the split list.
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // The longest piece "&Category" has 9 characters with its "&"; 5 pieces.
        const QFontMetrics metrics(menu->font());
        // Half the estimated width and half the height are taken off the point, with one line
        // added to the five pieces. At an average width of 7 and a height of 16 this gives 276 -
        // 31 = 245 and 225 - 48 = 177; the divisions round down.
        expected = QPoint(276 - metrics.averageCharWidth() * 9 / 2, 225 - metrics.height() * 6 / 2);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    const QString choices = QStringLiteral("FIND|-|&Recipe|&Category|&Source");
    QCOMPARE(ui.choicePopup(choices, QPoint(276, 225)), 0);
    QCOMPARE(texts, choices.split(u'|'));
    QCOMPARE(topLeft, expected);
}

// The first argument holds two texts parted by "#": the part before it becomes the window title,
// the part after it the first line.
void TestQtUi::aboutBoxShowsTitleFirstLineAndOtherText() {
    QtUi ui(clock, silence);
    WindowFixture main;
    QList<QWidget*> owners;
    const auto checkAndClose = [&] {
        onNextModal([&](QWidget* widget) {
            auto* about = qobject_cast<AboutDialog*>(widget);
            QVERIFY(about);
            owners << about->parentWidget();
            QCOMPARE(about->objectName(), QStringLiteral("aboutBox"));
            QCOMPARE(about->windowTitle(), QStringLiteral("Quorvel v6.0"));
            QCOMPARE(about->firstLine(), QStringLiteral("QuorvelW"));
            QCOMPARE(about->otherText(), QStringLiteral("[Max Recipes: 16000]"));
            // Compared with whether the picture can be loaded, so the test holds with and without
            // the icon file.
            QCOMPARE(about->hasIcon(), !QPixmap(AboutDialog::iconPath()).isNull());
            QTest::keyClick(about, Qt::Key_Return);
        });
    };
    checkAndClose();
    ui.aboutBox(QStringLiteral("Quorvel v6.0#QuorvelW"), QStringLiteral("[Max Recipes: 16000]"));
    ui.setMainWindow(main.window.get());
    checkAndClose();
    ui.aboutBox(QStringLiteral("Quorvel v6.0#QuorvelW"), QStringLiteral("[Max Recipes: 16000]"));
    // As with the message boxes, the first about box has no owner and the second belongs to the
    // main window.
    QCOMPARE(owners, (QList<QWidget*>{nullptr, main.window.get()}));
}

void TestQtUi::soundsReturnAndChangeNothingElse() {
    // An output that takes every sound: each cue is held on the clock for the sound's own
    // length (WAVE_1 0.52 s, WAVE_2 0.48 s, WAVE_3 0.06 s); nothing else happens meanwhile.
    struct Taking final : SoundOutput {
        // Returning true reports the sound as taken, which is what makes the player hold the cue
        // on the clock.
        bool start(const QByteArray&) override { return true; }
    } taking;
    // The player is handed a pointer to the local output, which is declared first and so outlives
    // it.
    SoundPlayer sounds([&taking] { return &taking; });
    QtUi ui(clock, sounds);
    WindowFixture main;
    ui.setMainWindow(main.window.get());
    const QList<SoundId> cues{SoundId::Wave1, SoundId::Wave2, SoundId::Wave3};
    const QList<int> lengths{520, 480, 60};
    for (SoundId sound : cues) ui.playSound(sound);
    // One wait per cue, in the order played, so entry i belongs to length i.
    QCOMPARE(log.size(), cues.size());
    for (qsizetype i = 0; i < cues.size(); ++i) {
        // An entry such as "wait 520 ms" splits into three words, with the time in the middle.
        const QStringList words = log[i].split(u' ');
        QCOMPARE(words.size(), 3);
        QCOMPARE(words[0], QStringLiteral("wait"));
        QCOMPARE(words[2], QStringLiteral("ms"));
        // Less only by the time the start took, never more than the sound.
        const int held = words[1].toInt();
        // For the first cue 470 to 521 ms pass, for the last one 10 to 61. The one extra
        // millisecond leaves room for rounding.
        QVERIFY2(held <= lengths[i] + 1 && held >= lengths[i] - 50, qPrintable(log[i]));
    }
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QApplication::activeModalWidget());

    // Silence (no output, as here without the module or a device): no hold at all.
    log.clear();
    QtUi silent(clock, silence);
    silent.playSound(SoundId::Wave1);
    QCOMPARE(log, CallLog{});
}

QTEST_MAIN(TestQtUi)
#include "tst_qtui.moc"
