// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sunken panel of the status bar with one line of text: the status line, the date or
// the clock. To assistive technology the status line is the status bar: its name is the
// text shown, it tells of each new message at once and of per-item progress (a text that
// differs only in its numbers) at most once a frame, the latest last, and announces what it
// tells. The date and the clock give their text as their description, quietly.

#include <QElapsedTimer>
#include <QWidget>

#include "platform/Colours.h"
#include "shell/widgets/StatusBarLayout.h"

class QTimer;

namespace quorvel {

class Announcer;

class StatusPanelWidget final : public QWidget {
    Q_OBJECT
public:
    enum class Voice { Quiet, StatusBar };

    StatusPanelWidget(Qt::Alignment alignment, const QString& accessibleName, Voice voice,
                      QWidget* parent);

    // The panel and text rectangles in the work area's coordinates.
    void place(const StatusPanelPlace& place);

    // Replaces the text and draws the panel at once, or, when it was drawn less than a frame
    // ago (a text written once per item), at the next frame; an empty text leaves it blank.
    void showText(const QString& text, Rgb colour);
    // Forgets the text and draws the empty panel.
    void forgetText();

    QString text() const { return text_; }
    Rgb colour() const { return colour_; }
    bool isStatusBar() const { return announcer_ != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool frameOver() const;
    void beginFrame();
    void endFrame();
    void tell();

    static constexpr int FrameMs = 16;

    Qt::Alignment alignment_;
    Announcer* announcer_ = nullptr;  // the status line's alone
    QString text_;
    Rgb colour_ = colours::Black;
    QRect textBox_;             // in the panel's own coordinates
    bool textDrawable_ = true;  // no text where the rectangle has a negative coordinate
    QTimer* frameTimer_;
    QElapsedTimer frameStart_;
    bool inFrame_ = false;       // drawn or told less than a frame ago
    bool paintPending_ = false;  // an update() is on its way
    bool untold_ = false;        // the text has not been told to assistive technology
};

}  // namespace quorvel
