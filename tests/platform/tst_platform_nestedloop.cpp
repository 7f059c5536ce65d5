// SPDX-License-Identifier: GPL-3.0-or-later
// While a command's own window runs its loop, the other windows take no input, and a right
// click anywhere reaches the loop.

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/qt/NestedLoopFilter.h"

using namespace quorvel;

// Checks how NestedLoopFilter steers input while it exists, using two separate top-level windows:
// one stands for the main window, the other is handed to the filter as the loop's own. Each test
// builds its filter on the stack, so the filter's lifetime stands for the running loop, and sends
// synthetic mouse and key events. The outcome is read from a click spy, the field's text or a
// counter raised by the filter's right-click callback. Qt Test runs init and cleanup around every
// test function and data row, so no window state carries over.
class NestedLoopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void otherWindowsTakeNoInput();
    void loopWindowTakesInput();
    void rightClickAnywhereReachesTheLoop_data();
    void rightClickAnywhereReachesTheLoop();
    void inputReturnsWhenTheLoopEnds();
    void boxOpenedOverTheLoopTakesInput();

private:
    // Owns the button below as its Qt child, so the raw pointer is valid only from init until
    // cleanup resets the window.
    std::unique_ptr<QWidget> main_;
    QPushButton* mainButton_ = nullptr;
    std::unique_ptr<QWidget> loop_;
    QLineEdit* loopField_ = nullptr;
};

void NestedLoopTest::init() {
    main_ = std::make_unique<QWidget>();
    mainButton_ = new QPushButton(QStringLiteral("Read"), main_.get());
    loop_ = std::make_unique<QWidget>();
    loopField_ = new QLineEdit(loop_.get());
    main_->show();
    loop_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    QVERIFY(QTest::qWaitForWindowExposed(loop_.get()));
}

void NestedLoopTest::cleanup() {
    loop_.reset();
    main_.reset();
}

void NestedLoopTest::otherWindowsTakeNoInput() {
    int rightClicks = 0;
    NestedLoopFilter filter(loop_.get(), [&] { ++rightClicks; });
    QSignalSpy clicked(mainButton_, &QPushButton::clicked);

    QTest::mouseClick(mainButton_, Qt::LeftButton);
    // Space activates a focused push button, so this tries the keyboard route to the same clicked
    // signal.
    mainButton_->setFocus();
    QTest::keyClick(mainButton_, Qt::Key_Space);

    QCOMPARE(clicked.count(), 0);
    QCOMPARE(rightClicks, 0);
}

void NestedLoopTest::loopWindowTakesInput() {
    NestedLoopFilter filter(loop_.get(), [] {});
    QTest::keyClicks(loopField_, QStringLiteral("Pie"));
    QCOMPARE(loopField_->text(), QStringLiteral("Pie"));
}

void NestedLoopTest::rightClickAnywhereReachesTheLoop_data() {
    QTest::addColumn<bool>("onMain");
    QTest::newRow("on the main window") << true;
    QTest::newRow("in the loop's own window") << false;
}

void NestedLoopTest::rightClickAnywhereReachesTheLoop() {
    QFETCH(bool, onMain);
    int rightClicks = 0;
    NestedLoopFilter filter(loop_.get(), [&] { ++rightClicks; });
    // The cast gives both arms of the conditional a common type; a QPushButton pointer and a
    // QLineEdit pointer have none by themselves.
    QWidget* target = onMain ? static_cast<QWidget*>(mainButton_) : loopField_;
    QTest::mousePress(target, Qt::RightButton);
    QTest::mouseRelease(target, Qt::RightButton);
    // A press and its release together must count as one right click, not two.
    QCOMPARE(rightClicks, 1);
}

void NestedLoopTest::inputReturnsWhenTheLoopEnds() {
    {
        // The filter is destroyed at the closing brace, before the click below is sent.
        NestedLoopFilter filter(loop_.get(), [] {});
    }
    QSignalSpy clicked(mainButton_, &QPushButton::clicked);
    QTest::mouseClick(mainButton_, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void NestedLoopTest::boxOpenedOverTheLoopTakesInput() {
    // A notice the loop shows (the recovery copy cannot be saved, the store is full) must
    // be answerable, or the program hangs with the form open.
    int rightClicks = 0;
    NestedLoopFilter filter(loop_.get(), [&] { ++rightClicks; });
    QMessageBox box(QMessageBox::Information, QStringLiteral("QuorvelW"), QStringLiteral("Notice"),
                    QMessageBox::Ok, loop_.get());
    bool answered = false;
    // Queued before exec, this fires inside the box's own event loop. A failed QVERIFY here leaves
    // only the lambda, so the timer below still ends the box.
    QTimer::singleShot(0, &box, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
    });
    // Closing with -1 makes exec return something other than Ok, so a timeout fails the check
    // below.
    QTimer::singleShot(5000, &box, [&] { box.done(-1); });  // the bound: never a hang
    answered = box.exec() == QMessageBox::Ok;
    QVERIFY2(answered, "Return on the box's OK did not answer it within 5 s");
    // Its right clicks are its own, and the main window still takes none.
    QSignalSpy clicked(mainButton_, &QPushButton::clicked);
    QTest::mouseClick(mainButton_, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(rightClicks, 0);
}

QTEST_MAIN(NestedLoopTest)
#include "tst_platform_nestedloop.moc"
