#pragma once
// One sunken panel of the status bar with one line of text: the status line, the date or
// the clock. Its text is also its accessible description, so screen readers can follow it.

#include "Colours.h"
#include "StatusBarLayout.h"

#include <QWidget>

namespace quorvel {

class StatusPanelWidget final : public QWidget {
    Q_OBJECT
public:
    StatusPanelWidget(Qt::Alignment alignment, const QString& accessibleName, QWidget* parent);

    // The panel and text rectangles in the work area's coordinates.
    void place(const StatusPanelPlace& place);

    // Replaces the text and draws the panel at once; an empty text leaves it blank.
    void showText(const QString& text, Rgb colour);
    // Forgets the text and draws the empty panel.
    void forgetText();

    QString text() const { return text_; }
    Rgb colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void announce();

    Qt::Alignment alignment_;
    QString text_;
    Rgb colour_ = colours::Black;
    QRect textBox_;               // in the panel's own coordinates
    bool textDrawable_ = true;    // no text where the rectangle has a negative coordinate
};

}  // namespace quorvel
