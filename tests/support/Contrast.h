// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contrast as WCAG 2 defines it, measured on what a widget paints: the paper is the commonest
// colour of a part of the picture, the ink the colour in it that stands out most from the
// paper (a glyph's fully covered pixels).

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace quorvel::testing {

inline double relativeLuminance(QColor c) {
    const auto linear = [](int channel) {
        const double s = channel / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

inline double contrastRatio(QColor a, QColor b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct InkAndPaper {
    QColor ink;
    QColor paper;
    double ratio() const { return contrastRatio(ink, paper); }
};

inline InkAndPaper inkAndPaper(const QImage& picture, QRect part) {
    QHash<QRgb, int> counts;
    part &= picture.rect();
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb paper = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) std::tie(paper, most) = std::pair(it.key(), it.value());
    QColor ink = QColor(paper);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrastRatio(QColor(it.key()), QColor(paper)) > contrastRatio(ink, QColor(paper)))
            ink = QColor(it.key());
    return {ink, QColor(paper)};
}

}  // namespace quorvel::testing
