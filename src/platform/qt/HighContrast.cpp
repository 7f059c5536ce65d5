// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/HighContrast.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace quorvel {
namespace {

bool highContrastOn = false;

// The twins on light grey (192, 192, 192): red 5.0:1, dark red 7.7:1 (kept darker than the
// red, so that a refusal still looks other than a failure), blue 6.5:1.
constexpr Rgb HighContrastRed{150, 0, 0};
constexpr Rgb HighContrastDarkRed{96, 0, 0};
constexpr Rgb HighContrastBlue{0, 0, 192};

}  // namespace

void setHighContrast(bool on) {
    highContrastOn = on;
}

bool highContrast() {
    return highContrastOn;
}

bool desktopAsksHighContrast() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    if (const QStyleHints* hints = QGuiApplication::styleHints())
        return hints->accessibility()->contrastPreference() == Qt::ContrastPreference::HighContrast;
#endif
    return false;
}

Rgb highContrastTwin(Rgb colour) {
    if (colour == colours::Red) return HighContrastRed;
    if (colour == colours::DarkRed) return HighContrastDarkRed;
    if (colour == colours::Blue) return HighContrastBlue;
    return colour;
}

QColor textColour(Rgb colour) {
    const Rgb drawn = highContrastOn ? highContrastTwin(colour) : colour;
    return QColor(drawn.r, drawn.g, drawn.b);
}

}  // namespace quorvel
