// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/QtUi.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/Clock.h"
#include "platform/qt/ChoicePopup.h"
#include "platform/qt/MessageBoxes.h"
#include "platform/qt/SoundPlayer.h"
#include "shell/widgets/AboutDialog.h"
#include "shell/widgets/MainWindow.h"

namespace quorvel {

QtUi::QtUi(Clock& clock, SoundPlayer& sounds) : clock_(clock), sounds_(sounds) {}

QWidget* QtUi::dialogOwner() const {
    return window_;
}

Answer QtUi::messageBox(BoxKind kind, const QString& caption, const QString& text) {
    // Guarded: the owner, and the box with it, may go away while the box is open.
    QPointer<QMessageBox> box = makeMessageBox(kind, caption, text, dialogOwner());
    box->exec();
    // The guard reads null if the owner took the box along during exec, so answerOf may be handed
    // a null pointer; the delete below then does nothing.
    const Answer answer = answerOf(kind, box.data());
    delete box;
    return answer;
}

void QtUi::writeStatus(const QString& text, Rgb colour) {
    if (window_) window_->writeStatus(text, colour);
}

void QtUi::clearStatus() {
    if (window_) window_->clearStatus();
}

void QtUi::showStatus(const QString& text, Rgb colour, int ticks) {
    writeStatus(text, colour);
    clock_.waitTicks(ticks);
    clearStatus();
}

void QtUi::setCursor(CursorShape shape) {
    // At most one override cursor of ours is in place, however the calls are paired.
    const bool wait = shape == CursorShape::Wait;
    // Qt keeps override cursors on a stack, where each set needs one restore. Wait, Wait and then
    // another shape give one set, no call and one restore.
    if (wait == waitCursorShown_) return;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    waitCursorShown_ = wait;
}

int QtUi::choicePopup(const QString& choices, QPoint centre) {
    return showChoicePopup(choices, centre);
}

void QtUi::playSound(SoundId sound) {
    // The sound plays out on its own; the program holds for its length only.
    if (const int holdMs = sounds_.start(sound); holdMs > 0) clock_.waitMs(holdMs);
}

void QtUi::beep() {
    QApplication::beep();
}

void QtUi::announce(const QString& text) {
    // From the main window, which stays: a form that closes right after would take its own
    // notification away before a screen reader has read it.
    if (window_) window_->announce(text);
}

void QtUi::flashCaption() {
    if (window_) window_->flashCaption();
}

void QtUi::redrawMainWindow() {
    if (window_) window_->redraw();
}

void QtUi::aboutBox(const QString& appText, const QString& otherText) {
    QPointer<AboutDialog> dialog = new AboutDialog(appText, otherText, dialogOwner());
    dialog->exec();
    delete dialog;
}

QPoint QtUi::clientTopLeft() const {
    return window_ ? window_->clientTopLeft() : QPoint(0, 0);
}

void QtUi::closeMainWindow() {
    if (window_) window_->release();
}

}  // namespace quorvel
