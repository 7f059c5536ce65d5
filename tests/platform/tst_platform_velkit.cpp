// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt dialog library: number check, text prompt, progress meter and file selector.

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "WindowTestHelpers.h"
#include "platform/dialogs/InputStringDialog.h"
#include "platform/dialogs/QtVelkit.h"
#include "platform/qt/Announcer.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// A failed QVERIFY returns from this helper alone, so the caller goes on after it. The box must
// hold the button asked for, since button() gives null for one it lacks.
void pressDialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    buttons->button(which)->click();
}

// Types characters that have no key of their own on a test keyboard.
void typeCharacters(QWidget* widget, const QString& text) {
    // The character travels as the event's text, with a key code that names no key. sendEvent
    // delivers before it returns, so the caller can read the edit's text straight after. A
    // character beyond the first 65536 would arrive as two halves, each in its own events.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

}  // namespace

// Qt Test runs each private slot as a test, except the _data ones, which fill the table for the
// test of the same name; that test then runs once per row. The tests of modal dialogs share one
// pattern: a handler is handed to onNextModal first, then the call that opens the dialog is made.
// The call comes back only when the dialog closes, so the handler has to check, type and close it,
// and the answer is compared afterwards.
class TestQtVelkit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkValueTakesWholeNumbersInRange_data();
    void checkValueTakesWholeNumbersInRange();

    void inputStringRefusesCharactersPastTheLimit();
    void inputStringRefusesCharactersWithoutAWindows1252Byte();
    void inputStringSaysWhatItRefuses_data();
    void inputStringSaysWhatItRefuses();
    void inputStringAnswers_data();
    void inputStringAnswers();
    void inputStringIsPlacedAtYCentredOnTheMainWindow();

    void meterPaintsAtMostOncePerFrame();

    void fileSelectWriteTakesAnExistingFileWithoutAsking();
    void fileSelectWriteAddsTheDefaultExtension();
    void fileSelectReadReturnsDirectoryAndName();
    void fileSelectReadTakesANameWithoutDot();
    void fileSelectCancelledGivesAnEmptyName();
    void fileSelectNeverReadsAFileToShowIt();
    void fileSelectIsWiderThanTheMainWindow();
    void fileSelectClosesAnEmptyCompletionList();
    void fileSelectEscapeInTheCompletionListCancels();

    void fileUtilitiesOpenUnderTheToolbarAndCancel();
    void freeSpaceAnswersTheOfferedVolume();
};

// Each row gives the text, the upper bound and the verdict; the lower bound is 1 in the test
// itself. Both bounds belong to the range: 1 and 12 pass, 0 and 13 do not.
void TestQtVelkit::checkValueTakesWholeNumbersInRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("accepted");
    // Blanks are forgiven at the ends only; the row "blank inside" has "1 2" refused rather than
    // read as 1 or 12.
    QTest::newRow("blanks around") << QStringLiteral(" 7 ") << 12 << true;
    QTest::newRow("lowest") << QStringLiteral("1") << 12 << true;
    QTest::newRow("highest") << QStringLiteral("12") << 12 << true;
    QTest::newRow("plus sign") << QStringLiteral("+3") << 12 << true;
    QTest::newRow("below") << QStringLiteral("0") << 12 << false;
    QTest::newRow("negative") << QStringLiteral("-1") << 12 << false;
    QTest::newRow("above") << QStringLiteral("13") << 12 << false;
    QTest::newRow("fraction") << QStringLiteral("1.5") << 12 << false;
    QTest::newRow("letters") << QStringLiteral("abc") << 12 << false;
    QTest::newRow("digits then letters") << QStringLiteral("7a") << 12 << false;
    QTest::newRow("blank inside") << QStringLiteral("1 2") << 12 << false;
    QTest::newRow("sign alone") << QStringLiteral("+") << 12 << false;
    QTest::newRow("empty") << QString() << 12 << false;
    QTest::newRow("blanks only") << QStringLiteral("   ") << 12 << false;
    // Twenty nines do not fit in 64 bits either, so the conversion itself has to fail cleanly,
    // whatever the bound.
    QTest::newRow("too long for any int")
        << QStringLiteral("99999999999999999999") << 16000 << false;
    // This is 2^32 + 1. Cut to 32 bits it would become 1, which lies within 1 to 16000 and would
    // be wrongly accepted.
    QTest::newRow("beyond 32 bits wraps nowhere") << QStringLiteral("4294967297") << 16000 << false;
}

void TestQtVelkit::checkValueTakesWholeNumbersInRange() {
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(bool, accepted);
    QtVelkit velkit;
    QCOMPARE(velkit.checkValue(1, max, text), accepted);
}

void TestQtVelkit::inputStringRefusesCharactersPastTheLimit() {
    // The last argument is the limit, 3 here: the first three digits stay, and the 4 and 5 are
    // dropped rather than pushing older ones out.
    InputStringDialog dialog(QStringLiteral("View [Item]"), QStringLiteral("[between 1 - 250]"),
                             QStringLiteral("Enter Item #"), QString(), 3);
    QTest::keyClicks(dialog.edit(), QStringLiteral("12345"));
    QCOMPARE(dialog.edit()->text(), QStringLiteral("123"));
}

void TestQtVelkit::inputStringRefusesCharactersWithoutAWindows1252Byte() {
    InputStringDialog dialog(QStringLiteral("QuorvelW - Find"), QString(),
                             QStringLiteral("Enter Recipe (*=ALL)"), QString(), 28);
    // The euro sign and e acute have bytes; omega and o with double acute have none.
    typeCharacters(dialog.edit(), QStringLiteral("a\u20ac\u03a9\u00e9\u0151b"));
    // Six characters were typed and two dropped. The b after the last refused one still arrives,
    // so a refusal does not end the input. The limit of 28 plays no part.
    QCOMPARE(dialog.edit()->text(), QStringLiteral("a\u20ac\u00e9b"));
}

// In each row the refused character must be the last one typed and the only one refused, because
// the test sends everything before it first and expects silence until then.
void TestQtVelkit::inputStringSaysWhatItRefuses_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("why");
    QTest::newRow("a 29th character")
        << QString(29, u'r') << QString(28, u'r')
        << QStringLiteral("Enter Recipe (*=ALL): at most 28 characters");
    QTest::newRow("no Windows-1252 byte")
        << QStringLiteral("pie\u03a9") << QStringLiteral("pie")
        << QStringLiteral("Enter Recipe (*=ALL): \u03a9 is not in the Western (Windows-1252) set");
    // This character breaks both rules at once, being the 29th and outside the set. The length is
    // the rule that must be named.
    QTest::newRow("a 29th character outside the set")
        << QString(28, u'r') + QStringLiteral("\u03a9") << QString(28, u'r')
        << QStringLiteral("Enter Recipe (*=ALL): at most 28 characters");
}

// As the item form does: the refused key beeps, a tip names the rule it broke, and the tip's
// words are said.
void TestQtVelkit::inputStringSaysWhatItRefuses() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, why);
    InputStringDialog dialog(QStringLiteral("QuorvelW - Find"), QString(),
                             QStringLiteral("Enter Recipe (*=ALL)"), QString(), 28);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The tip belongs to the whole application, so one left from an earlier row would spoil the
    // check that nothing shows yet.
    QToolTip::hideText();
    auto* announcer = dialog.findChild<Announcer*>();
    QVERIFY(announcer);
    // The spy counts from here on, so it has to be in place before the first key.
    QSignalSpy said(announcer, &Announcer::said);
    typeCharacters(dialog.edit(), typed.chopped(1));
    QVERIFY(!QToolTip::isVisible());  // nothing said while every key is taken
    QCOMPARE(said.size(), 0);
    typeCharacters(dialog.edit(), typed.right(1));
    QCOMPARE(dialog.edit()->text(), kept);
    // The tip may take a turn of the event loop to appear, hence the wait; its text is compared
    // only once it shows.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), why);
    // One refused key makes exactly one announcement, with the same words as the tip behind
    // "Refused. ".
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Refused. ") + why);
    QToolTip::hideText();
}

void TestQtVelkit::inputStringAnswers_data() {
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leaveBy");  // a button of the box, or Qt::Key_Escape
    QTest::addColumn<QString>("answer");
    // The blank after "pie" must come back too: the answer is not trimmed.
    QTest::newRow("ok") << QString() << QStringLiteral("pie ") << int(QDialogButtonBox::Ok)
                        << QStringLiteral("pie ");
    QTest::newRow("ok keeps the default")
        << QStringLiteral("7") << QString() << int(QDialogButtonBox::Ok) << QStringLiteral("7");
    // Typing starts with the default replaced as a whole: 12 over 7 gives "12", not "712" or
    // "127".
    QTest::newRow("typing replaces the default")
        << QStringLiteral("7") << QStringLiteral("12") << int(QDialogButtonBox::Ok)
        << QStringLiteral("12");
    QTest::newRow("cancel") << QString() << QStringLiteral("pie") << int(QDialogButtonBox::Cancel)
                            << QString();
    // Escape gives up the default as well; the answer is empty, not "7".
    QTest::newRow("esc") << QStringLiteral("7") << QStringLiteral("pie") << int(Qt::Key_Escape)
                         << QString();
}

void TestQtVelkit::inputStringAnswers() {
    QFETCH(QString, defaultText);
    QFETCH(QString, typed);
    QFETCH(int, leaveBy);
    QFETCH(QString, answer);
    QtVelkit velkit;
    // The handler runs while inputString below is still waiting, so the locals it holds by
    // reference are alive.
    onNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<InputStringDialog*>(widget);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("QuorvelW - Find"));
        QCOMPARE(dialog->objectName(), QStringLiteral("inputString"));
        QVERIFY(!dialog->accessibleName().isEmpty());
        // With nothing to type the edit is left untouched, which is what lets the default stand in
        // the row "ok keeps the default".
        if (!typed.isEmpty()) QTest::keyClicks(dialog->edit(), typed);
        // Qt::Key_Escape has the same value as QDialogButtonBox::Help, 0x01000000, so a row in
        // this table cannot ask for the Help button.
        if (leaveBy == Qt::Key_Escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            pressDialogButton(dialog, QDialogButtonBox::StandardButton(leaveBy));
    });
    // The three numbers are the character limit, the dialog's width and its y position. QCOMPARE
    // holds a null and an empty string equal, so a cancelled prompt may answer with either.
    QCOMPARE(
        velkit.inputString(QStringLiteral("QuorvelW - Find"),
                           QStringLiteral("(will find each match in order/not case sensitive)"),
                           QStringLiteral("Enter Recipe (*=ALL)"), defaultText, 28, 490, 80),
        answer);
}

void TestQtVelkit::inputStringIsPlacedAtYCentredOnTheMainWindow() {
    QtVelkit velkit;
    QRect placed;
    onNextModal([&](QWidget* dialog) {
        // The geometry is taken while the dialog is open and copied out, as the dialog may be gone
        // once inputString returns.
        placed = QRect(dialog->pos(), dialog->size());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    velkit.inputString(QStringLiteral("QuorvelW - Find"), QStringLiteral("hint"),
                       QStringLiteral("Enter Recipe (*=ALL)"), QString(), 28, 490, 80);
    QCOMPARE(placed.width(), 490);
    QCOMPARE(placed.top(), 80);
    // With a main window 552 wide and a dialog 490 wide, 62 are left over, so the left edge stands
    // at 31.
    QCOMPARE(placed.left(), (552 - 490) / 2);  // no main window yet: it would be at 0,0
}

void TestQtVelkit::meterPaintsAtMostOncePerFrame() {
    qint64 now = 1000;
    // The meter reads its time from this function. It sees the local variable by reference, so
    // time stands still until the test adds to it, and the frame checks do not depend on the
    // machine's speed.
    QtVelkit velkit([&now] { return now; });
    const MeterColours colours{colours::DarkRed, colours::LightGrey, colours::Blue};
    const QString title = QStringLiteral("Read/Verify ... QUORVEL.OQX");

    velkit.meter(0, 84, 552, 24, colours, 0, title);
    MeterWidget* meter = velkit.meterWidget();
    QVERIFY(meter);
    QVERIFY(meter->isVisible());
    const QPoint screenTopLeft = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The position counts from the top left of the primary screen, which need not be 0,0 when
    // there are several screens.
    QCOMPARE(meter->geometry(), QRect(screenTopLeft + QPoint(0, 84), QSize(552, 24)));
    QCOMPARE(meter->paintedPercent(), 0);
    // The counts below are compared with this one, so it does not matter how many paints the
    // opening took.
    const int paintsAtStart = meter->paintCount();

    for (int percent = 1; percent <= 60; ++percent)
        velkit.meter(0, 84, 552, 24, colours, percent, title);
    QCOMPARE(meter->paintCount(), paintsAtStart);  // all within one frame
    QCOMPARE(meter->percent(), 60);                // but every value was taken

    // Exactly one frame later the next call may paint again. 61 is painted and uses up the frame;
    // 62 arrives at the same moment and is only kept.
    now += MeterWidget::FrameMs;
    velkit.meter(0, 84, 552, 24, colours, 61, title);
    velkit.meter(0, 84, 552, 24, colours, 62, title);
    QCOMPARE(meter->paintCount(), paintsAtStart + 1);
    QCOMPARE(meter->paintedPercent(), 61);
    QCOMPARE(meter->title(), title);
    // The description for assistive tools follows the newest value, 62, while the strip still
    // shows 61.
    QCOMPARE(meter->accessibleDescription(), QStringLiteral("62%"));

    // 62 came within the frame: once the frame has passed, the next call shows it, although
    // it brings no new value; a value already shown paints nothing more.
    now += MeterWidget::FrameMs;
    velkit.meter(0, 84, 552, 24, colours, 62, title);
    QCOMPARE(meter->paintCount(), paintsAtStart + 2);
    QCOMPARE(meter->paintedPercent(), 62);
    now += MeterWidget::FrameMs;
    velkit.meter(0, 84, 552, 24, colours, 62, title);
    QCOMPARE(meter->paintCount(), paintsAtStart + 2);

    // QPointer turns null when its widget is destroyed, which the plain pointer does not. After
    // the call with 100, meter must not be used any more.
    QPointer<MeterWidget> last = meter;
    velkit.meter(0, 84, 552, 24, colours, 100, title);  // shown, although within the frame
    QVERIFY(!velkit.meterWidget());
    // The strip is destroyed by the time the call returns, not merely hidden or left for the event
    // loop to delete.
    QVERIFY(!last);

    velkit.meter(0, 84, 552, 24, colours, 0, title);  // the next run gets a new strip
    QVERIFY(velkit.meterWidget());
    QCOMPARE(velkit.meterWidget()->paintedPercent(), 0);
}

namespace {

// A directory with one existing index file.
struct FileFixture {
    // Each fixture has a directory of its own, removed with everything in it when the fixture goes
    // out of scope. It is built before the constructor's body, which already needs it for old.oqx.
    QTemporaryDir directory;
    QString path(const QString& name) const { return directory.filePath(name); }
    // The selector as Read and Write call it, starting here.
    FileChoice select(QtVelkit& velkit, FileMode mode) const {
        const QString title = mode == FileMode::Read ? QStringLiteral("QuorvelW - Read")
                                                     : QStringLiteral("QuorvelW - Write");
        // Both modes start in the same directory with the same extension, so what differs between
        // the tests is the mode, its title and the name typed. 552 is the main window's width.
        return velkit.fileSelect(withSeparator(), QString(), title, QStringLiteral("oqx"), 552, 30,
                                 mode);
    }
    // The selector's answer is compared with this form: native separators and one at the end, so
    // that directory and name can be joined as they are. path() gives Qt's forward slashes
    // instead.
    QString withSeparator() const {
        return QDir::toNativeSeparators(directory.path()) + QDir::separator();
    }
    FileFixture() {
        // Opening for writing creates the file, and the QFile closes it when the constructor ends,
        // so it exists with no content.
        QFile existing(path(QStringLiteral("old.oqx")));
        existing.open(QIODevice::WriteOnly);
    }
};

// Types the name into the selector and accepts it; notes any question the selector asks.
void chooseInSelector(const QString& name, bool* asked = nullptr) {
    // Captured by value, because the handler runs after this function has returned. The flag is
    // held as a pointer and must outlive the selector, so it belongs to the test.
    onNextModal([=](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("fileSelect"));
        // Only Qt's own dialog has child widgets to find; a platform's native one would offer no
        // name field to type into.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        nameEdit->setText(name);
        if (asked) {
            // This second handler has to be in place before accept: a question would open inside
            // that call and wait there for an answer. Answering No keeps a question from passing
            // as consent, and the flag records that it was asked.
            onNextModal([asked](QWidget* question) {
                if (auto* box = qobject_cast<QMessageBox*>(question)) {
                    *asked = true;
                    box->done(QMessageBox::No);
                }
            });
        }
        // QFileDialog makes accept protected, so it is called by name as the slot it is in
        // QDialog. It runs at once, since the dialog lives in this thread.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

}  // namespace

void TestQtVelkit::fileSelectWriteTakesAnExistingFileWithoutAsking() {
    FileFixture files;
    QtVelkit velkit;
    bool asked = false;
    // The name is that of the file the fixture made, the one case in which a selector for saving
    // would normally ask about overwriting.
    chooseInSelector(QStringLiteral("old.oqx"), &asked);
    const FileChoice choice = files.select(velkit, FileMode::Write);
    QVERIFY(!asked);
    QCOMPARE(choice.directory, files.withSeparator());
    QCOMPARE(choice.name, QStringLiteral("old.oqx"));
}

void TestQtVelkit::fileSelectWriteAddsTheDefaultExtension() {
    FileFixture files;
    QtVelkit velkit;
    chooseInSelector(QStringLiteral("new"));
    const FileChoice choice = files.select(velkit, FileMode::Write);
    // A name without an extension gets the one passed to fileSelect: "new" becomes "new.oqx".
    QCOMPARE(choice.name, QStringLiteral("new.oqx"));
    QCOMPARE(choice.directory, files.withSeparator());
}

void TestQtVelkit::fileSelectReadReturnsDirectoryAndName() {
    FileFixture files;
    QtVelkit velkit;
    chooseInSelector(QStringLiteral("old.oqx"));
    const FileChoice choice = files.select(velkit, FileMode::Read);
    // Directory and name are joined with nothing between them, so this fails if the directory
    // comes back without its separator, or with two.
    QCOMPARE(choice.directory + choice.name,
             QDir::toNativeSeparators(files.path(QStringLiteral("old.oqx"))));
    QCOMPARE(choice.name, QStringLiteral("old.oqx"));
}

// Read takes any file; the default extension belongs to Write alone.
void TestQtVelkit::fileSelectReadTakesANameWithoutDot() {
    FileFixture files;
    QFile plain(files.path(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QtVelkit velkit;
    chooseInSelector(QStringLiteral("plain"));
    const FileChoice choice = files.select(velkit, FileMode::Read);
    // With the extension added as in Write, this would come back as "plain.oqx".
    QCOMPARE(choice.name, QStringLiteral("plain"));
}

void TestQtVelkit::fileSelectCancelledGivesAnEmptyName() {
    FileFixture files;
    QtVelkit velkit;
    onNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    const FileChoice choice = files.select(velkit, FileMode::Read);
    QCOMPARE(choice.name, QString());
    // Only the empty name tells that the selector was cancelled; the directory is still the one it
    // started in.
    QCOMPARE(choice.directory, files.withSeparator());
}

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The content may sit in a buffer until the file is closed, which happens when this function
    // ends. A reader has to come after the call.
    file.write(content);
}

// The dialog's list of the directory, once it holds the name.
QModelIndex listed(QFileDialog* dialog, const QString& path) {
    // The model is a child of Qt's own dialog. When there is none, the caller gets an invalid
    // index, as it does after a timeout.
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!model) return {};
    // The list is filled by a thread of the model's own: slow on a loaded machine.
    // An index not valid after the wait fails the caller's own check of it.
    if (!QTest::qWaitFor([&] { return model->index(path).isValid(); }, 20000)) return {};
    return model->index(path);
}

// Whether the dialog's list holds every entry of the folder (the fixtures' folders hold
// only entries that the dialog's filter shows).
bool listsWholeFolder(QFileSystemModel* model, const QString& folder) {
    // rowCount tells only what the model has loaded so far, so it is held against the count on
    // disk. A folder with two files passes once both rows are there; for an empty one a valid
    // index is enough, as 0 equals 0.
    const QModelIndex index = model->index(folder);
    return index.isValid() &&
           model->rowCount(index) ==
               QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
}

// Types as a user does who waits for a folder's list: the first letter, and the next one
// after each separator, come once the dialog lists the folder typed, so that the completion
// list can offer its entries (a letter typed before that finds nothing; the list stays shut).
void typeSlowly(QFileDialog* dialog, QLineEdit* nameEdit, const QString& text) {
    // Completion needs the keyboard focus, so no key is sent before the window is active.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* model = dialog->findChild<QFileSystemModel*>();
    QVERIFY(model);
    QString typed;
    const auto waitForList = [&] {
        // The folder follows from what has been typed so far, read by reference: nothing typed
        // means the dialog's own directory, "full/" means the folder full in it. cleanPath takes
        // off the separator at the end.
        const QString folder = QDir::cleanPath(dialog->directory().filePath(typed));
        QTRY_VERIFY_WITH_TIMEOUT(listsWholeFolder(model, folder), 20000);
    };
    // The first letter already needs the start directory's entries, so one wait comes before any
    // key.
    waitForList();
    for (QChar c : text) {
        // A wait that times out returns from the lambda alone. Without this check the loop would
        // go on typing into a test that has already failed.
        if (QTest::currentTestFailed()) return;
        typed += c;
        QTest::keyClicks(nameEdit, QString(c));
        if (c == u'/') waitForList();
    }
}

QAbstractItemView* completionList(QFileDialog* dialog) {
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Null stands for a missing field or completer; callers check it before use. The popup may
    // exist without being visible.
    return nameEdit && nameEdit->completer() ? nameEdit->completer()->popup() : nullptr;
}

}  // namespace

// Reading a file to guess its type can block for good (a device under /proc): types and
// pictures go by the name and kind of the entry alone.
void TestQtVelkit::fileSelectNeverReadsAFileToShowIt() {
    FileFixture files;
    const QString pdf = files.path(QStringLiteral("notes"));
    const QString png = files.path(QStringLiteral("picture"));
    writeFile(pdf, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n");
    // The length is given because the literal holds zero bytes, at the first of which QByteArray
    // would otherwise stop. The 16 covers every byte written here.
    writeFile(png, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // These two checks are the control: they show that the content alone gives each file away.
    // Without them, a plain "File" below would prove nothing about reading.
    QMimeDatabase mimes;
    // What a look inside would say.
    QCOMPARE(mimes.mimeTypeForFile(pdf).name(), QStringLiteral("application/pdf"));
    QCOMPARE(mimes.mimeTypeForFile(png).name(), QStringLiteral("image/png"));

    QtVelkit velkit;
    onNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        QVERIFY(dialog && dialog->iconProvider());
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model);
        const QModelIndex notes = listed(dialog, pdf), picture = listed(dialog, png);
        QVERIFY(notes.isValid() && picture.isValid());
        // Names without an extension say nothing of their content.
        QCOMPARE(model->type(notes), QStringLiteral("File"));
        QCOMPARE(model->type(picture), QStringLiteral("File"));
        // A type taken from the name is still shown: the extension oqx makes it "OQX File".
        QCOMPARE(model->type(listed(dialog, files.path(QStringLiteral("old.oqx")))),
                 QStringLiteral("OQX File"));
        const QIcon plainFile = dialog->iconProvider()->icon(QAbstractFileIconProvider::File);
        // QIcon has no comparison of its own. Equal cache keys mean that both are the same icon,
        // here the one for any plain file.
        QCOMPARE(dialog->iconProvider()->icon(QFileInfo(pdf)).cacheKey(), plainFile.cacheKey());
        QCOMPARE(dialog->iconProvider()->icon(QFileInfo(png)).cacheKey(), plainFile.cacheKey());
        dialog->reject();
    });
    files.select(velkit, FileMode::Read);
}

void TestQtVelkit::fileSelectIsWiderThanTheMainWindow() {
    FileFixture files;
    QtVelkit velkit;
    QRect placed, screen;
    onNextModal([&](QWidget* dialog) {
        // Taken with the window's frame, which has to fit on the screen too, and before Escape
        // closes the dialog.
        placed = dialog->frameGeometry();
        screen = dialog->screen()->geometry();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    files.select(velkit, FileMode::Write);
    // 552 is the width handed to fileSelect, and the selector has to exceed it, not just reach it.
    // The message shows the actual width on failure.
    QVERIFY2(placed.width() > 552, qPrintable(QString::number(placed.width())));
    QVERIFY(screen.contains(placed.topLeft()));
    QVERIFY(placed.right() <= screen.right());
}

namespace {

// A folder with two index files and an empty one, for the name field's completion.
struct FolderFixture : FileFixture {
    // The base has already put old.oqx in the directory, so "em" can match only the folder empty,
    // while "full/s" matches both files in full.
    FolderFixture() {
        // The folders come first, as QFile does not create missing ones on the way to a file.
        QDir(directory.path()).mkdir(QStringLiteral("full"));
        QDir(directory.path()).mkdir(QStringLiteral("empty"));
        writeFile(path(QStringLiteral("full/soups.oqx")), "");
        writeFile(path(QStringLiteral("full/salads.oqx")), "");
    }
};

}  // namespace

void TestQtVelkit::fileSelectClosesAnEmptyCompletionList() {
    FolderFixture files;
    QtVelkit velkit;
    onNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        QVERIFY(dialog);
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QAbstractItemView* list = completionList(dialog);
        QVERIFY(nameEdit && list);
        typeSlowly(dialog, nameEdit, QStringLiteral("em"));
        // The list has to be seen open here, or the check for its closing would pass without it
        // ever having opened.
        QTRY_VERIFY(list->isVisible());
        // The rest is typed without waiting, so the list is still open for "empty" when the
        // separator moves completion into a folder without entries.
        QTest::keyClicks(nameEdit, QStringLiteral("pty/"));
        // Once the folder is listed it has nothing to offer: the list closes.
        const QString empty =
            QDir::cleanPath(dialog->directory().filePath(QStringLiteral("empty")));
        QTRY_VERIFY_WITH_TIMEOUT(listsWholeFolder(dialog->findChild<QFileSystemModel*>(), empty),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), 10000);
        dialog->reject();
    });
    files.select(velkit, FileMode::Write);
}

void TestQtVelkit::fileSelectEscapeInTheCompletionListCancels() {
    FolderFixture files;
    QtVelkit velkit;
    // Set only after the list was seen open, so that the empty name at the end cannot come from a
    // handler that never got that far.
    bool listWasOpen = false;
    onNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        QVERIFY(dialog);
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QAbstractItemView* list = completionList(dialog);
        QVERIFY(nameEdit && list);
        typeSlowly(dialog, nameEdit, QStringLiteral("full/s"));
        QTRY_VERIFY(list->isVisible());
        listWasOpen = true;
        // Escape goes to the list, which takes the keys while it is open. This single key has to
        // close the whole dialog as rejected, not just the list.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    });
    const FileChoice choice = files.select(velkit, FileMode::Write);
    QVERIFY(listWasOpen);
    QCOMPARE(choice.name, QString());  // cancelled, although "full/s" was typed
}

// The utilities' dialogs open just under the toolbar at least as wide as the main window;
// a cancelled one answers as if nothing was chosen.
void TestQtVelkit::fileUtilitiesOpenUnderTheToolbarAndCancel() {
    QtVelkit velkit;
    QTemporaryDir dir;
    const QString start = dir.path() + QLatin1Char('/');
    QList<QRect> placed;
    QStringList names;
    // One handler serves one dialog, so this is called again before each utility. Position and
    // name are noted in the order in which the dialogs open.
    const auto escape = [&] {
        onNextModal([&](QWidget* dialog) {
            placed << QRect(dialog->pos(), dialog->size());
            names << dialog->objectName();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    };
    QString freeBytes;
    escape();
    // No value is the answer of a cancelled dialog, distinct from any root it could return.
    QCOMPARE(velkit.freeSpace(QStringLiteral("Disk Free Space"), 552, 72, QStringLiteral("/"),
                              freeBytes),
             std::nullopt);
    escape();
    QCOMPARE(velkit.chooseDirectory(start, 552, 72), start);  // the start directory stays
    escape();
    velkit.copyFiles(start, 552, 72);
    escape();
    velkit.killFiles(start, 552, 72);
    escape();
    velkit.renameFile(start, 552, 72);
    escape();
    velkit.makeFolder(start, 552, 72);
    // Exactly six names in this order show that each call opened one dialog, and the right one.
    QCOMPARE(names, (QStringList{"freeSpace", "chooseDirectory", "copyFiles", "killFiles",
                                 "renameFile", "makeFolder"}));
    for (const QRect& rect : placed) {
        QCOMPARE(rect.top(), 72);
        QVERIFY(rect.width() >= 552);
    }
    // The directory was empty at the start and still is: a cancelled utility leaves nothing
    // behind, not even a new folder.
    QCOMPARE(QDir(start).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Enter takes the offered volume, with its free bytes as they are now.
void TestQtVelkit::freeSpaceAnswersTheOfferedVolume() {
    QtVelkit velkit;
    QTemporaryDir dir;
    QString root = QStorageInfo(dir.path()).rootPath();
    // "/" already ends with a separator and stays as it is, while a root such as "/mnt/data"
    // becomes "/mnt/data/", the form in which the answer is compared.
    if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    // Enter goes to the widget that has the focus, as a real key would, so this also depends on
    // the dialog giving the focus to something that takes Enter.
    onNextModal([](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Return); });
    QString freeBytes;
    QCOMPARE(velkit.freeSpace(QStringLiteral("Disk Free Space"), 552, 72, root, freeBytes), root);
    bool number = false;
    // The conversion fails on anything but a plain number, so grouped digits or a unit in
    // freeBytes would be caught here.
    const qint64 bytes = freeBytes.toLongLong(&number);
    QVERIFY2(number && bytes >= 0, qPrintable(freeBytes));
    // Other programs may write to the volume between the two readings, so a difference of less
    // than 64 MiB (67108864 bytes) is let through.
    QVERIFY(qAbs(bytes - QStorageInfo(root).bytesAvailable()) < 64 * 1024 * 1024);
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestQtVelkit)
#include "tst_platform_velkit.moc"
