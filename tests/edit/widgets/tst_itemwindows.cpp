// SPDX-License-Identifier: GPL-3.0-or-later
// The item form and the item view on Qt, offscreen: their places, sizes, fonts and
// colours, the field limits, and the events the keyboard and the mouse give.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "Contrast.h"
#include "edit/widgets/FaceButton.h"
#include "edit/widgets/FormColours.h"
#include "edit/widgets/ItemFormWindow.h"
#include "edit/widgets/ItemViewWindow.h"
#include "edit/widgets/PictureButton.h"
#include "edit/widgets/QtItemWindows.h"
#include "platform/qt/Announcer.h"
#include "platform/qt/HighContrast.h"

using namespace quorvel;

// Opens the item windows with sample content and checks what a user or a screen reader would meet:
// geometry, palettes, painted pixels, accessible texts, and the events that input produces. Input
// is sent to the real widgets, and the result is read back through nextEvent() or fieldText().
// Where one check covers several cases, a _data slot lists them as rows and the test fetches the
// columns by name. Each test builds its own windows, so none relies on another's; the high
// contrast setting outlives a window and is put back by the test that changes it.
Q_DECLARE_METATYPE(ItemWindowKind)

class ItemWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs the private slots as tests and pairs a table with its test by name alone:
    // layout_data() fills the rows and layout() runs once for each. Renaming one without the other
    // leaves the test without its columns.
    void layout_data();
    void layout();
    void fieldLimits_data();
    void fieldLimits();
    void keys_data();
    void keys();
    void rightButtonAnywhere();
    void closeRequestIsAnEvent();
    void pressedPictures();
    void formColours();
    void eachWindowSaysWhatItIsAbout_data();
    void eachWindowSaysWhatItIsAbout();
    void aRefusedKeyIsSaid_data();
    void aRefusedKeyIsSaid();
    void itemViewFieldsReadAtAA();
    void colouredTextsInBothModes_data();
    void colouredTextsInBothModes();
    void focusedPictureButtonIsFramed();

private:
    static ItemWindowContent content(ItemWindowKind kind);
};

// Gives equal content on each call for the same kind, so tests may call it again later for the
// expected values. Only the kind and the caption vary.
ItemWindowContent ItemWindowsTest::content(ItemWindowKind kind) {
    ItemWindowContent c;
    c.kind = kind;
    c.caption = kind == ItemWindowKind::ItemView ? QStringLiteral("View [Item]")
                                                 : QStringLiteral("QuorvelW - Input");
    c.titleLine = QStringLiteral("Recipe #3");
    // The samples fit the limits that fieldLimits() checks (28, 16, 25 and 3 characters), so none
    // is cut when a form opens.
    c.fields = {QStringLiteral("Apple pie"), QStringLiteral("Cakes"), QStringLiteral("Big Book"),
                QStringLiteral("12")};
    c.topLeft = QPoint(36, 80);
    return c;
}

void ItemWindowsTest::layout_data() {
    QTest::addColumn<ItemWindowKind>("kind");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("titleWidth");
    // One flat list with five numbers to a button, which layout() reads in steps of five. In the
    // entry form 1, 160, 120, 64, 40 is button 1 at (160, 120), 64 by 40, and the next button
    // starts at index 5. A row whose length is not a multiple of five would make the loop read
    // past its end.
    QTest::addColumn<QList<int>>("buttons");  // id, x, y, width, height each
    QTest::newRow("entry form") << ItemWindowKind::EntryForm << 200 << 460
                                << QList<int>{1, 160, 120, 64, 40, 2, 256, 120, 64, 40};
    QTest::newRow("modify form") << ItemWindowKind::ModifyForm << 200 << 460
                                 << QList<int>{6,  128, 120, 64,  40,  7,  208, 120,
                                               64, 40,  3,   288, 120, 64, 40};
    // The second button is 62 wide and the others 32, so a grab of a button is not always the size
    // of its picture; pressedPictures() crops for that reason.
    QTest::newRow("item view") << ItemWindowKind::ItemView << 180 << 100
                               << QList<int>{1009, 88,  120, 32, 32, 1010, 168, 120, 62, 32,
                                             1011, 248, 120, 32, 32, 1012, 328, 120, 32, 32};
}

void ItemWindowsTest::layout() {
    QFETCH(ItemWindowKind, kind);
    QFETCH(int, height);
    QFETCH(int, titleWidth);
    QFETCH(QList<int>, buttons);
    QtItemWindows windows;
    windows.open(content(kind));
    ItemWindow* w = windows.window();
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(480, height));
    QCOMPARE(w->pos(), QPoint(36, 80));
    QCOMPARE(w->windowTitle(), content(kind).caption);
    QCOMPARE(w->font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(w->font().pixelSize(), 13);
    QCOMPARE(w->palette().color(QPalette::Window), QColor(192, 192, 192));
    // The window colours its own labels: the title line red, the field labels blue.
    QCOMPARE(w->titleLine()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w->label(i)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // A dialog's frame: caption, system menu and close, nothing to minimise it with.
    QCOMPARE(w->windowType(), Qt::Dialog);
    // testFlags() holds only if both hints are set, while the & on the next line is non-zero if
    // either hint is. Together they require both of the first pair and neither of the second.
    QVERIFY(w->windowFlags().testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint));
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(w->titleLine()->geometry(), QRect(10, 10, titleWidth, 18));
    QCOMPARE(w->titleLine()->text(), QStringLiteral("Recipe #3"));
    QCOMPARE(w->titleLine()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QStringList labels{"Recipe: ", "Category: ", "Source: ", "Page #"};
    // The names a screen reader gets are the label texts without the colon and the trailing blank.
    // "Page #" has neither, so it is the same in both lists.
    const QStringList names{"Recipe", "Category", "Source", "Page #"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(w->label(i)->text(), labels[i]);
        // Rows are 20 pixels apart, and a label starts 2 pixels below the top of its field. For
        // the last row, i = 3, the label is at y 92 and the field runs from 90 to 108, clear of
        // the buttons at 120.
        QCOMPARE(w->label(i)->geometry(), QRect(10, 32 + 20 * i, 80, 14));
        QVERIFY(w->label(i)->alignment() & Qt::AlignRight);
        QCOMPARE(w->label(i)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(w->label(i)->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(w->field(i)->geometry(), QRect(94, 30 + 20 * i, 360, 18));
        QCOMPARE(w->field(i)->accessibleName(), names[i]);
        QCOMPARE(w->field(i)->text(), content(kind).fields[std::size_t(i)]);
        QCOMPARE(w->field(i)->isEnabled(), kind != ItemWindowKind::ItemView);
        // Every field's text is drawn dark enough to read, the view's disabled ones too.
        const QImage drawn = w->field(i)->grab().toImage();
        // Counts pixels darker than grey 150. Pale or missing text leaves the count near zero,
        // while the shortest sample, "12", must still give more than 20.
        int dark = 0;
        for (int y = 3; y < drawn.height() - 3; ++y)  // inside the border
            for (int x = 3; x < drawn.width() - 3; ++x) dark += qGray(drawn.pixel(x, y)) < 150;
        QVERIFY2(dark > 20, qPrintable(names[i] + QStringLiteral(": %1 dark pixels").arg(dark)));
    }
    for (qsizetype b = 0; b < buttons.size(); b += 5) {
        // The number in the table is the value of the control itself. A kind without that button
        // must fail on the next line, before the pointer is used.
        QAbstractButton* button = w->button(ItemControl(buttons[b]));
        QVERIFY2(button, qPrintable(QString::number(buttons[b])));
        QCOMPARE(button->geometry(),
                 QRect(buttons[b + 1], buttons[b + 2], buttons[b + 3], buttons[b + 4]));
        QVERIFY(!button->accessibleName().isEmpty());
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
    }
    windows.close();
    QVERIFY(!windows.window());
}

void ItemWindowsTest::fieldLimits_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("pasted");
    // The first four rows go one character over each field's limit: 29 typed keeps 28, 17 keeps
    // 16, 26 keeps 25 and 4 keeps 3.
    QTest::newRow("a 29th Recipe character")
        << 0 << QString(29, QLatin1Char('r')) << QString(28, QLatin1Char('r')) << false;
    QTest::newRow("a 17th Category character")
        << 1 << QString(17, QLatin1Char('c')) << QString(16, QLatin1Char('c')) << false;
    QTest::newRow("a 26th Source character")
        << 2 << QString(26, QLatin1Char('s')) << QString(25, QLatin1Char('s')) << false;
    QTest::newRow("a fourth page character") << 3 << "1234"
                                             << "123" << false;
    QTest::newRow("an over-long paste keeps what fits")
        << 0 << QString(40, QLatin1Char('p')) << QString(28, QLatin1Char('p')) << true;
    QTest::newRow("Western letters and the euro") << 0 << "Crème €5"
                                                  << "Crème €5" << false;
    // Typed key by key, each character is judged alone: the two outside the set are dropped and
    // "a" and "b" stay. The next row inserts such a mix in one piece and keeps nothing, so the two
    // ways in differ on purpose.
    QTest::newRow("no Windows-1252 byte") << 0 << "a\u0142b\u4e2d"
                                          << "ab" << false;
    QTest::newRow("a paste with a character outside is refused whole") << 0 << "ab\u0142"
                                                                       << "" << true;
}

void ItemWindowsTest::fieldLimits() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, pasted);
    QtItemWindows windows;
    ItemWindowContent c = content(ItemWindowKind::EntryForm);
    // The fields start empty, so the text at the end is exactly what was accepted from the input.
    c.fields = {};
    windows.open(c);
    QLineEdit* edit = windows.window()->field(field);
    edit->setFocus();
    if (pasted) {
        edit->insert(typed);  // what a paste does
    } else {
        for (QChar c : typed) {  // as typed, one character a key
            // The key code is 0 and the character travels as the event's text, so letters that no
            // key code stands for can be typed as well.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }
    QCOMPARE(edit->text(), kept);
    // Adding the index to RecipeField works only while the four field controls have consecutive
    // values in the order of the fields. The check also ties fieldText() to what the widget holds.
    QCOMPARE(windows.fieldText(ItemControl(int(ItemControl::RecipeField) + field)), kept);
}

void ItemWindowsTest::keys_data() {
    QTest::addColumn<ItemWindowKind>("kind");
    QTest::addColumn<QString>("focus");  // object name of the focused control
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Written in the form describe() produces. A letter with Alt carries its key code, so Alt+O is
    // "alt 79"; a button carries its control number, so OK is "button 1".
    QTest::addColumn<QString>("event");  // type and what it carries
    const int alt = Qt::AltModifier;
    const int none = Qt::NoModifier;
    const ItemWindowKind entry = ItemWindowKind::EntryForm;
    const ItemWindowKind modify = ItemWindowKind::ModifyForm;
    const ItemWindowKind view = ItemWindowKind::ItemView;
    QTest::newRow("Alt+O in a field")
        << entry << "recipeField" << int(Qt::Key_O) << alt << "alt 79";
    QTest::newRow("Alt+C") << entry << "pageField" << int(Qt::Key_C) << alt << "alt 67";
    // Alt+F4 arrives as an Alt event with the number 4096, not Qt's own code for F4, and not as a
    // close request.
    QTest::newRow("Alt+F4") << entry << "recipeField" << int(Qt::Key_F4) << alt << "alt 4096";
    QTest::newRow("Enter in a field: OK")
        << entry << "sourceField" << int(Qt::Key_Return) << none << "button 1";
    QTest::newRow("Enter on Cancel presses it")
        << entry << "cancelButton" << int(Qt::Key_Return) << none << "button 2";
    QTest::newRow("Escape: Cancel")
        << entry << "categoryField" << int(Qt::Key_Escape) << none << "button 2";
    QTest::newRow("Alt+Y in modify")
        << modify << "categoryField" << int(Qt::Key_Y) << alt << "alt 89";
    // The modify form has buttons 6, 7 and 3 and none numbered 1, yet Enter in a field reports 1.
    // Whoever handles this form's events must expect that number too.
    QTest::newRow("Enter in modify gives 1")
        << modify << "recipeField" << int(Qt::Key_Enter) << none << "button 1";
    QTest::newRow("Enter on No") << modify << "noButton" << int(Qt::Key_Return) << none
                                 << "button 7";
    QTest::newRow("Space on Abort")
        << modify << "abortButton" << int(Qt::Key_Space) << none << "button 3";
    QTest::newRow("view: Alt+G") << view << "exitButton" << int(Qt::Key_G) << alt << "alt 71";
    QTest::newRow("view: Enter on Exit")
        << view << "exitButton" << int(Qt::Key_Return) << none << "button 1012";
    QTest::newRow("view: Enter on Next")
        << view << "nextButton" << int(Qt::Key_Enter) << none << "button 1010";
    QTest::newRow("view: Escape is Exit")
        << view << "previousButton" << int(Qt::Key_Escape) << none << "button 1012";
}

// Turns an event into text, so that a failed comparison prints both sides readably. It reads the
// key only for an Alt event and the control only for a button, and gives an empty string for a
// type outside the four.
QString describe(const ItemWindowEvent& e) {
    switch (e.type) {
        case ItemWindowEvent::Type::AltKey:
            return QStringLiteral("alt %1").arg(e.key);
        case ItemWindowEvent::Type::Button:
            return QStringLiteral("button %1").arg(int(e.control));
        case ItemWindowEvent::Type::RightButton:
            return QStringLiteral("right");
        case ItemWindowEvent::Type::CloseRequest:
            return QStringLiteral("close");
    }
    return {};
}

void ItemWindowsTest::keys() {
    QFETCH(ItemWindowKind, kind);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, event);
    QtItemWindows windows;
    windows.open(content(kind));
    // The names in the table are object names, so renaming a control in the window makes this
    // lookup return null and the row fail here.
    QWidget* target = windows.window()->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    // The key is pressed before anyone waits for it. The event must therefore be kept until
    // nextEvent() asks.
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Read after the key press, so comparing with it shows only that nextEvent() left the text
    // alone. The comparison with the sample content is what catches a letter typed by the press
    // itself.
    const QString before = windows.fieldText(ItemControl::RecipeField);

    QCOMPARE(describe(windows.nextEvent()), event);
    QCOMPARE(windows.fieldText(ItemControl::RecipeField), before);  // no letter typed
    QCOMPARE(windows.fieldText(ItemControl::RecipeField), content(kind).fields[0]);
}

// A right-button press on another window of the program ends the wait; its input is dropped.
void ItemWindowsTest::rightButtonAnywhere() {
    QWidget other;
    other.resize(100, 100);
    other.show();
    QtItemWindows windows;
    windows.open(content(ItemWindowKind::ModifyForm));
    // The zero timer fires only once an event loop runs, which here is the one inside nextEvent().
    // The click thus lands while the wait is on.
    QTimer::singleShot(0, &other, [&other] { QTest::mouseClick(&other, Qt::RightButton); });
    QCOMPARE(describe(windows.nextEvent()), QStringLiteral("right"));

    // The letter goes to the other window first and must give no event. The first thing reported
    // has to be the Yes button, number 6.
    QTimer::singleShot(0, &other, [&] {
        QTest::keyClick(&other, Qt::Key_A);
        QTest::mouseClick(windows.window()->button(ItemControl::Yes), Qt::LeftButton);
    });
    QCOMPARE(describe(windows.nextEvent()), QStringLiteral("button 6"));
}

void ItemWindowsTest::closeRequestIsAnEvent() {
    QtItemWindows windows;
    windows.open(content(ItemWindowKind::EntryForm));
    QVERIFY(!windows.window()->close());  // the window stays until the command closes it
    // The refused close is not lost: it is kept and handed out by the next wait.
    QCOMPARE(describe(windows.nextEvent()), QStringLiteral("close"));
    QVERIFY(windows.window()->isVisible());
}

// Each picture button shows its normal picture, and its pressed one while held down.
void ItemWindowsTest::pressedPictures() {
    QtItemWindows windows;
    windows.open(content(ItemWindowKind::ItemView));
    const struct {
        ItemControl control;
        int normal, pressed;
    } pictures[] = {{ItemControl::Previous, 4, 3},
                    {ItemControl::Next, 6, 5},
                    {ItemControl::GoTo, 8, 7},
                    {ItemControl::Exit, 10, 9}};
    for (const auto& p : pictures) {
        // The cast is unchecked and holds only because these four controls are picture buttons in
        // the item view.
        auto* button = static_cast<PictureButton*>(windows.window()->button(p.control));
        const QImage normal(QStringLiteral(":/pictures/BITMAP_%1.png").arg(p.normal));
        const QImage pressed(QStringLiteral(":/pictures/BITMAP_%1.png").arg(p.pressed));
        // A picture missing from the resources loads as a null image of size 0 by 0, so this fails
        // before the drawings are compared. The next check makes sure that the two pictures can be
        // told apart at all.
        QCOMPARE(normal.size(), QSize(32, 32));
        QVERIFY(normal != pressed);
        button->clearFocus();  // the focus frame aside
        // Takes the left 32 by 32 pixels, since Next is wider than its picture. Both sides are
        // brought to the same pixel format because images of different formats do not compare
        // equal.
        const auto shownPicture = [button] {
            return button->grab()
                .toImage()
                .copy(0, 0, 32, 32)
                .convertToFormat(QImage::Format_RGB32);
        };
        // Builds the expected look by painting the picture over the window's grey, so transparent
        // parts match what the button shows.
        const auto over = [](const QImage& picture) {
            QImage on(32, 32, QImage::Format_RGB32);
            on.fill(QColor(192, 192, 192));
            QPainter(&on).drawImage(0, 0, picture);
            return on;
        };
        QCOMPARE(shownPicture(), over(normal));
        windows.showPressed(p.control, true);
        QCOMPARE(shownPicture(), over(pressed));
        windows.showPressed(p.control, false);
    }
    // Made without a parent, so nothing else owns it and the test deletes it. It must have its
    // accessible name even outside a window.
    auto* ok = new FaceButton(ItemControl::Ok, nullptr);
    QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
    delete ok;
}

void ItemWindowsTest::formColours() {
    QWidget form;
    // An id of 0 leaves the property unset, which gives a label with no number at all.
    const auto label = [&form](int id) {
        auto* l = new QLabel(QStringLiteral("label"), &form);
        if (id) l->setProperty("controlId", id);
        return l;
    };
    QLabel* heading = label(1000);
    QList<QLabel*> fieldLabels{label(1001), label(1002), label(1003), label(1004)};
    QLabel* other = label(1009);
    QLabel* unnumbered = label(0);
    auto* edit = new QLineEdit(&form);
    // Shares its number with the first field label, so colouring by number alone, without looking
    // at the widget's type, would change it and fail the last check.
    edit->setProperty("controlId", 1001);
    const QPalette before = edit->palette();

    applyFormColours(&form);

    const QColor lightGrey(192, 192, 192);
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(heading->palette().color(QPalette::Window), lightGrey);
    // A plain label paints its own Window colour only when it fills its background; without this
    // the grey in the palette would not show.
    QVERIFY(heading->autoFillBackground());
    for (QLabel* l : fieldLabels) {
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(l->palette().color(QPalette::Window), lightGrey);
    }
    for (QLabel* l : {other, unnumbered}) {
        QVERIFY(l->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
        QVERIFY(l->palette().color(QPalette::WindowText) != QColor(0, 0, 255));
    }
    QCOMPARE(edit->palette(), before);  // only labels are coloured
}

void ItemWindowsTest::eachWindowSaysWhatItIsAbout_data() {
    QTest::addColumn<ItemWindowKind>("kind");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("said");
    QTest::newRow("entry form") << ItemWindowKind::EntryForm << "Recipe #3"
                                << "Recipe #3";
    QTest::newRow("modify form") << ItemWindowKind::ModifyForm
                                 << "Recipe #5 [BLANK Recipe line to DELETE]"
                                 << "Recipe #5 [BLANK Recipe line to DELETE]";
    // The fields cannot take the focus: the view says them, blanks trimmed, an empty one as such.
    QTest::newRow("item view")
        << ItemWindowKind::ItemView << "Recipe #3"
        << "Recipe #3: Recipe Apple pie, Category blank, Source Big Book, Page # 12";
}

void ItemWindowsTest::eachWindowSaysWhatItIsAbout() {
    QFETCH(ItemWindowKind, kind);
    QFETCH(QString, heading);
    QFETCH(QString, said);
    QtItemWindows windows;
    ItemWindowContent c = content(kind);
    c.titleLine = heading;
    // A category of blanks only must be said as "blank", and the trailing blanks of the source
    // must go. The two forms get the same fields but say only their heading.
    c.fields[1] = QStringLiteral("                ");
    c.fields[2] = QStringLiteral("Big Book                 ");
    windows.open(c);
    ItemWindow* w = windows.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // Qt owns the interfaces it returns here; the test must not delete them.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(window->role(), QAccessible::Window);  // not a filler a reader passes over
    QCOMPARE(window->text(QAccessible::Name), c.caption);
    QCOMPARE(window->text(QAccessible::Description), said);
    // Said as it opened: the announcement shows with the text as its name.
    QAccessibleInterface* announcement = QAccessible::queryAccessibleInterface(w->announcer());
    QCOMPARE(announcement->role(), QAccessible::Notification);
    QCOMPARE(announcement->text(QAccessible::Name), said);
    QVERIFY(w->announcer()->isVisible());
    QCOMPARE(w->titleLine()->text(), heading);  // the heading on screen stays as it was
}

void ItemWindowsTest::aRefusedKeyIsSaid_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("said");
    QTest::newRow("a fourth Page # character")
        << 3 << QStringLiteral("123") << QStringLiteral("4")
        << QStringLiteral("Refused. Page #: at most 3 characters");
    QTest::newRow("a letter outside the Western set")
        << 0 << QStringLiteral("Pierogi z mi") << QStringLiteral("\u0119")
        << QStringLiteral("Refused. Recipe: \u0119 is not in the Western (Windows-1252) set");
    // The sixteen letters fill the field, so the last key breaks both rules at once. Only the
    // length is reported.
    QTest::newRow("outside the set once the field is full: the length first")
        << 1 << QString(16, u'c') << QStringLiteral("\u0119")
        << QStringLiteral("Refused. Category: at most 16 characters");
}

// The refused key says which rule it broke, in the words of the tip under the field.
void ItemWindowsTest::aRefusedKeyIsSaid() {
    QFETCH(int, field);
    QFETCH(QString, taken);
    QFETCH(QString, refused);
    QFETCH(QString, said);
    QtItemWindows windows;
    ItemWindowContent c = content(ItemWindowKind::EntryForm);
    c.fields = {};
    windows.open(c);
    // Attached after the window opens, so the opening announcement is not counted. The single
    // signal expected below then belongs to the refused key, and the accepted ones stay silent.
    QSignalSpy heard(windows.window()->announcer(), &Announcer::said);
    QLineEdit* edit = windows.window()->field(field);
    edit->setFocus();
    for (QChar ch : QString(taken + refused))
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);

    QCOMPARE(edit->text(), taken);
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.at(0).at(0).toString(), said);
    // The tip holds the same sentence without the leading "Refused. ", which only the announcement
    // adds.
    QCOMPARE(QStringLiteral("Refused. ") + QToolTip::text(), said);
}

void ItemWindowsTest::itemViewFieldsReadAtAA() {
    QtItemWindows windows;
    windows.open(content(ItemWindowKind::ItemView));
    ItemWindow* w = windows.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage picture = w->grab().toImage();
    for (int i = 0; i < 4; ++i) {
        // A field's geometry is in its parent's coordinates. It matches the picture of the whole
        // window only while the fields are direct children of that window.
        const testing::InkAndPaper seen = testing::inkAndPaper(picture, w->field(i)->geometry());
        QCOMPARE(seen.paper, QColor(Qt::white));
        QVERIFY2(seen.ratio() >= 4.5, qPrintable(QStringLiteral("field %1: %2 on %3, %4:1")
                                                     .arg(i)
                                                     .arg(seen.ink.name(), seen.paper.name())
                                                     .arg(seen.ratio(), 0, 'f', 2)));
    }
}

void ItemWindowsTest::colouredTextsInBothModes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("high");
    QTest::addColumn<QColor>("title");  // the colour the title line is drawn in
    QTest::addColumn<QColor>("labels");
    const QColor red(255, 0, 0), blue(0, 0, 255);
    // On the grey of 192, pure red reaches only about 2.2:1 by the WCAG formula, and this darker
    // red about 5.0:1. Pure blue gives about 4.7:1 and the darker one about 6.6:1.
    const QColor darkerRed(150, 0, 0), darkerBlue(0, 0, 192);
    for (const auto& [name, kind] : {std::pair{"entry form", ItemWindowKind::EntryForm},
                                     std::pair{"item view", ItemWindowKind::ItemView}}) {
        QTest::addRow("%s, its own colours", name) << int(kind) << false << red << blue;
        QTest::addRow("%s, high contrast", name) << int(kind) << true << darkerRed << darkerBlue;
    }
}

// By default the title line is red and the labels blue, exactly; in high contrast both are
// drawn in colours that read at 4.5:1 or more on the grey, measured on what the window paints.
void ItemWindowsTest::colouredTextsInBothModes() {
    QFETCH(int, kind);
    QFETCH(bool, high);
    QFETCH(QColor, title);
    QFETCH(QColor, labels);
    // Set before the window is opened, so that it is built in the mode under test. The guard
    // restores the setting even when a failed check leaves the function early.
    setHighContrast(high);
    const auto restore = qScopeGuard([] { setHighContrast(false); });
    QtItemWindows windows;
    windows.open(content(ItemWindowKind(kind)));
    ItemWindow* w = windows.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage picture = w->grab().toImage();
    // The glyphs' smoothing leaves few pixels of the pure colour: the ink measured is near it.
    const auto near = [](const QColor& a, const QColor& b) {
        // A tolerance of 40 a channel still tells the two modes apart: the reds differ by 105 and
        // the blues by 63.
        return std::abs(a.red() - b.red()) <= 40 && std::abs(a.green() - b.green()) <= 40 &&
               std::abs(a.blue() - b.blue()) <= 40;
    };
    // A failed check returns from this lambda only, so the remaining texts are still measured and
    // reported. The palette must match exactly, the painted ink only nearly, and the ratio counts
    // in high contrast alone because the default red falls below it.
    const auto check = [&](QLabel* text, const QColor& ink) {
        const testing::InkAndPaper seen = testing::inkAndPaper(picture, text->geometry());
        const QString what = QStringLiteral("%1: %2 on %3, %4:1")
                                 .arg(text->objectName(), seen.ink.name(), seen.paper.name())
                                 .arg(seen.ratio(), 0, 'f', 2);
        QCOMPARE(text->palette().color(QPalette::WindowText), ink);
        QVERIFY2(seen.paper == QColor(192, 192, 192), qPrintable(what));
        QVERIFY2(near(seen.ink, ink), qPrintable(what));
        if (high) QVERIFY2(seen.ratio() >= 4.5, qPrintable(what));
    };
    check(w->titleLine(), title);
    for (int i = 0; i < 4; ++i) check(w->label(i), labels);
}

// The button the keyboard is on carries a dark frame of its own, whichever it is.
void ItemWindowsTest::focusedPictureButtonIsFramed() {
    QtItemWindows windows;
    windows.open(content(ItemWindowKind::ItemView));
    // hasFocus() is true only in the active window, so the focus checks below would fail without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(windows.window()));
    const ItemControl controls[] = {ItemControl::Previous, ItemControl::Next, ItemControl::GoTo,
                                    ItemControl::Exit};
    for (const ItemControl control : controls) {
        QAbstractButton* button = windows.window()->button(control);
        // The focus is first parked on another button, so the first picture has no frame. Exit
        // serves for the other three, and Previous serves when Exit itself is tested.
        QAbstractButton* other = windows.window()->button(
            control == ItemControl::Exit ? ItemControl::Previous : ItemControl::Exit);
        other->setFocus();
        const QImage without = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        windows.focus(control);
        QVERIFY(button->hasFocus());
        const QImage with = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int darkened = 0;
        // A pixel counts only if it changed and is now dark, which leaves out dark parts of the
        // picture itself. A one-pixel frame round a 32 by 32 button is 4 × 32 − 4 = 124 pixels,
        // well over the 80 required.
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                darkened += with.pixel(x, y) != without.pixel(x, y) && qGray(with.pixel(x, y)) < 64;
        // A frame round a 32-pixel picture is about a hundred pixels; a few dots are no mark.
        QVERIFY2(darkened >= 80, qPrintable(button->accessibleName() +
                                            QStringLiteral(": %1 pixels darkened").arg(darkened)));
    }
}

// Supplies a main() with a QApplication, which widgets need before the first one is made.
QTEST_MAIN(ItemWindowsTest)
#include "tst_itemwindows.moc"
