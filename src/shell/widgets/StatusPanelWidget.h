#pragma once
// One sunken panel of the status bar with one line of text: the status line, the date or
// the clock. To assistive technology the status line is the status bar: its name is the
// text shown, it tells of every change, and each new message is announced. The date and
// the clock give their text as their description, quietly.

#include "Colours.h"
#include "StatusBarLayout.h"

#include <QElapsedTimer>
#include <QWidget>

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
    void announce();

    static constexpr int FrameMs = 16;

    Qt::Alignment alignment_;
    Announcer* announcer_ = nullptr;  // the status line's alone
    QString text_;
    Rgb colour_ = colours::Black;
    QRect textBox_;               // in the panel's own coordinates
    bool textDrawable_ = true;    // no text where the rectangle has a negative coordinate
    QElapsedTimer sincePaint_;
    bool paintPending_ = false;   // an update() is on its way
};

}  // namespace quorvel
