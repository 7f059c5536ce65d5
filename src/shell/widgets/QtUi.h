// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Ui port on Qt widgets: message boxes, the cursor, the choice popup and the sounds from
// the machine's adapters; the status line, redraw, flash and close straight on the main
// window; the about box.

#include "platform/Ui.h"

class QWidget;

namespace quorvel {

class Clock;
class MainWindow;
class SoundPlayer;

class QtUi final : public Ui {
public:
    // Each cue is started by the player and held for on the clock.
    QtUi(Clock& clock, SoundPlayer& sounds);

    // The main window, once it exists. Until then boxes have no owner and the status line,
    // redraw, flash and close do nothing.
    void setMainWindow(MainWindow* window) { window_ = window; }
    // The owner of dialogs: the main window's widget, or null before it exists.
    QWidget* dialogOwner() const;

    Answer messageBox(BoxKind kind, const QString& caption, const QString& text) override;
    void writeStatus(const QString& text, Rgb colour) override;
    void clearStatus() override;
    void showStatus(const QString& text, Rgb colour, int ticks) override;
    void setCursor(CursorShape shape) override;
    int choicePopup(const QString& choices, QPoint centre) override;
    void playSound(SoundId sound) override;
    void beep() override;
    void announce(const QString& text) override;
    void flashCaption() override;
    void redrawMainWindow() override;
    void aboutBox(const QString& appText, const QString& otherText) override;
    QPoint clientTopLeft() const override;
    void closeMainWindow() override;

private:
    Clock& clock_;
    MainWindow* window_ = nullptr;
    SoundPlayer& sounds_;
    bool waitCursorShown_ = false;
};

}  // namespace quorvel
