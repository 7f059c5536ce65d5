// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/PanelPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/qt/HighContrast.h"

namespace quorvel {
namespace {

constexpr int StatusFontHeight = 14;

// The pixels of a line drawn from a to b, b itself left out (horizontal or vertical only).
void lineTo(QPainter& p, QPoint a, QPoint b, Rgb colour) {
    QRect pixels;
    if (a.y() == b.y()) {
        if (a.x() == b.x()) return;
        const int last = b.x() > a.x() ? b.x() - 1 : b.x() + 1;
        pixels = QRect(QPoint(std::min(a.x(), last), a.y()), QPoint(std::max(a.x(), last), a.y()));
    } else {
        const int last = b.y() > a.y() ? b.y() - 1 : b.y() + 1;
        pixels = QRect(QPoint(a.x(), std::min(a.y(), last)), QPoint(a.x(), std::max(a.y(), last)));
    }
    p.fillRect(pixels, toQColor(colour));
}

// An unfilled rectangle from (left, top) to (right, bottom), right and bottom outside it.
void frame(QPainter& p, int left, int top, int right, int bottom, Rgb colour) {
    lineTo(p, {left, top}, {right, top}, colour);
    lineTo(p, {right - 1, top}, {right - 1, bottom}, colour);
    lineTo(p, {left, bottom - 1}, {right, bottom - 1}, colour);
    lineTo(p, {left, top}, {left, bottom}, colour);
}

}  // namespace

void drawPanel(QPainter& p, int x1, int y1, int x2, int y2, PanelStyle style) {
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), toQColor(colours::LightGrey));

    const bool raised = style == PanelStyle::Raised || style == PanelStyle::Engraved;
    const Rgb a = raised ? colours::Grey : colours::White;
    const Rgb b = raised ? colours::White : colours::Grey;

    if (style == PanelStyle::Raised || style == PanelStyle::Sunken) {
        lineTo(p, {x1 + 3, y2 - 1}, {x2 - 3, y2 - 1}, a);  // bottom
        lineTo(p, {x2 - 3, y2 - 1}, {x2 - 3, y1 + 3}, a);  // right
        lineTo(p, {x1 + 3, y2 - 1}, {x1 + 3, y1 + 3}, b);  // left
        lineTo(p, {x1 + 3, y1 + 3}, {x2 - 3, y1 + 3}, b);  // top
    } else {
        frame(p, x1 + 3, y1 + 3, x2, y2, a);
        frame(p, x1, y1, x2 - 1, y2 - 1, b);
    }
    lineTo(p, {x1, y1}, {x2, y1}, colours::Black);
}

QFont statusFont() {
    // Height 14 asks for the character cell, ascent plus descent, not the em size: the
    // largest pixel size whose lines fit 14 pixels, found once for the face we are given.
    static const int pixelSize = [] {
        QFont probe(QStringLiteral("arial"));
        probe.setStyleHint(QFont::SansSerif);
        for (int size = StatusFontHeight; size > StatusFontHeight / 2; --size) {
            probe.setPixelSize(size);
            if (QFontMetrics(probe).height() <= StatusFontHeight) return size;
        }
        return StatusFontHeight / 2;
    }();
    QFont font(QStringLiteral("arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setPixelSize(pixelSize);
    return font;
}

void drawPanelText(QPainter& p, const QRect& box, Qt::Alignment horizontal, const QString& text,
                   Rgb colour) {
    if (text.isEmpty() || !box.isValid()) return;
    p.save();
    p.setClipRect(box);
    p.setFont(statusFont());
    p.setPen(textColour(colour));
    p.drawText(box, int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextShowMnemonic,
               text);
    p.restore();
}

QString shownText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 >= text.size()) break;
            ++i;  // "&&" keeps the second "&"; "&x" keeps x
        }
        shown += text[i];
    }
    return shown;
}

}  // namespace quorvel
