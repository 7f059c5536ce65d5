// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/widgets/FaceButton.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/QtColour.h"

namespace quorvel {

namespace {

// The glyph of each meaning in a 16 x 16 box.
void drawGlyph(QPainter& p, ItemControl meaning, QPointF origin) {
    // Saved here and restored at the end, so the shifted origin, the smoothing and Abort's red
    // brush don't carry over to the word that paintEvent draws afterwards.
    p.save();
    p.translate(origin);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setWidthF(2.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (meaning) {
        case ItemControl::Ok:
        case ItemControl::Yes: {
            pen.setColor(QColor(0, 128, 0));
            p.setPen(pen);
            QPainterPath tick;
            tick.moveTo(2, 9);
            tick.lineTo(6, 13);
            tick.lineTo(14, 3);
            p.drawPath(tick);
            break;
        }
        case ItemControl::Cancel:
            pen.setColor(toQColor(colours::Red));
            p.setPen(pen);
            p.drawLine(QPointF(3, 3), QPointF(13, 13));
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
            break;
        case ItemControl::No:
            pen.setColor(toQColor(colours::Red));
            p.setPen(pen);
            p.drawEllipse(QRectF(2, 2, 12, 12));
            p.drawLine(QPointF(4, 12), QPointF(12, 4));
            break;
        case ItemControl::Abort:
            // The red square is filled without an outline, then the white exclamation mark goes
            // over it. The round cap turns the single point into its dot.
            p.setPen(Qt::NoPen);
            p.setBrush(toQColor(colours::Red));
            p.drawRect(QRectF(2, 2, 12, 12));
            pen.setColor(toQColor(colours::White));
            pen.setWidthF(2);
            p.setPen(pen);
            p.drawLine(QPointF(8, 4), QPointF(8, 9));
            p.drawPoint(QPointF(8, 12));
            break;
        default:
            break;
    }
    p.restore();
}

}  // namespace

// word() reads meaning_, which the initialiser list has set by now. The object name comes from the
// translated word, "okButton" for "OK", so it changes with the translation.
FaceButton::FaceButton(ItemControl meaning, QWidget* parent)
    : QAbstractButton(parent), meaning_(meaning) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(word());
    setObjectName(word().toLower() + QStringLiteral("Button"));
}

// One source for the painted word, the accessible name and the object name. A control that is not
// one of these five gives an empty string, and drawGlyph draws nothing for it.
QString FaceButton::word() const {
    switch (meaning_) {
        case ItemControl::Ok:
            return QCoreApplication::translate("quorvel::FaceButton", "OK");
        case ItemControl::Cancel:
            return QCoreApplication::translate("quorvel::FaceButton", "Cancel");
        case ItemControl::Yes:
            return QCoreApplication::translate("quorvel::FaceButton", "Yes");
        case ItemControl::No:
            return QCoreApplication::translate("quorvel::FaceButton", "No");
        case ItemControl::Abort:
            return QCoreApplication::translate("quorvel::FaceButton", "Abort");
        default:
            return QString();
    }
}

// Paints from the back forwards: the grey ground, frames, bevel, glyph, then the word. The whole
// face is drawn anew each time from the pressed and focus states.
void FaceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    p.fillRect(r, toQColor(colours::LightGrey));
    // A raised bevel, sunk while pressed; a black frame, doubled around the focused one.
    const QColor light = down ? toQColor(colours::Grey) : toQColor(colours::White);
    const QColor dark = down ? toQColor(colours::White) : toQColor(colours::Grey);
    p.setPen(toQColor(colours::Black));
    // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's width and height; the
    // -1 keeps the right and bottom edges inside the button.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (hasFocus()) p.drawRect(r.adjusted(1, 1, -2, -2));
    // On a button of 64 x 40 the bevel runs from 2 to 60 across and 2 to 36 down, inside the focus
    // frame, whose sides stand at 1 and 62.
    const QRect bevel = r.adjusted(2, 2, -3, -3);
    p.setPen(light);
    p.drawLine(bevel.topLeft(), bevel.topRight());
    p.drawLine(bevel.topLeft(), bevel.bottomLeft());
    p.setPen(dark);
    p.drawLine(bevel.bottomLeft(), bevel.bottomRight());
    p.drawLine(bevel.topRight(), bevel.bottomRight());

    // While pressed, glyph, word and underline all move one pixel right and down, in step with the
    // sunk bevel.
    const int shift = down ? 1 : 0;
    // Centred across: on a width of 64 the glyph starts at (64 - 16) / 2 = 24.
    drawGlyph(p, meaning_, QPointF((r.width() - 16) / 2 + shift, 4 + shift));
    // The word with its Alt letter (the first) underlined.
    const QString text = word();
    const QFontMetrics metrics(font());
    const int x = (r.width() - metrics.horizontalAdvance(text)) / 2 + shift;
    const int baseline = r.height() - 6 + shift;
    p.setPen(toQColor(colours::Black));
    p.drawText(x, baseline, text);
    const int letter = metrics.horizontalAdvance(text.left(1));
    // Both ends of the line are drawn, hence the -1: a letter 8 wide at x 20 is underlined from 20
    // to 27.
    p.drawLine(x, baseline + 2, x + letter - 1, baseline + 2);
}

}  // namespace quorvel
