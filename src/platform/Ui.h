// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What command logic shows and plays to the user. Everything a user sees or hears from a
// command goes through here, so tests can record it.

#include <QPoint>
#include <QString>

#include "platform/Colours.h"

namespace quorvel {

enum class SoundId { Wave1, Wave2, Wave3 };

enum class BoxKind {
    Question,        // Yes, No; question icon
    QuestionNo,      // Yes, No; question icon, No the default button
    ThreeWay,        // Yes, No, Cancel; question icon
    Notice,          // OK; information icon
    StartupWarning,  // OK, Cancel; question icon
};

// The platform's button codes.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

enum class CursorShape { Arrow, Wait };

class Ui {
public:
    virtual ~Ui() = default;

    // A modal message box, owned by the main window once it exists. Texts are passed as
    // stored ("&&" shows as "&"; lines joined by CR LF).
    virtual Answer messageBox(BoxKind kind, const QString& caption, const QString& text) = 0;

    virtual void writeStatus(const QString& text, Rgb colour) = 0;
    virtual void clearStatus() = 0;
    // writeStatus, then a wait of ticks x 55 ms taking no input, then clearStatus.
    virtual void showStatus(const QString& text, Rgb colour, int ticks) = 0;

    virtual void setCursor(CursorShape shape) = 0;

    // A popup of the "|"-separated pieces centred on the screen point; returns the chosen
    // piece's 0-based position, 0 when dismissed, -1 when it cannot be shown.
    virtual int choicePopup(const QString& choices, QPoint centre) = 0;

    virtual void playSound(SoundId sound) = 0;  // returns when the sound has ended
    virtual void beep() = 0;
    // Says the text to a screen reader alone: nothing on the screen changes.
    virtual void announce(const QString& text) = 0;
    virtual void flashCaption() = 0;  // one flash of the main window's caption
    virtual void redrawMainWindow() = 0;

    // appText is "title#first line"; otherText is shown under it.
    virtual void aboutBox(const QString& appText, const QString& otherText) = 0;

    // The screen position of the main window's client area (0,0 before it exists).
    virtual QPoint clientTopLeft() const = 0;

    // Shutdown: stop the timer, release the menu, icon and pictures, close the main window.
    virtual void closeMainWindow() = 0;
};

QString soundName(SoundId sound);  // "WAVE_1" ...

}  // namespace quorvel
