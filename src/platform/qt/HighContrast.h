// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// High contrast, on request: the program's coloured texts keep their own colours unless the
// user asks for high contrast (the option --high-contrast, or the desktop's setting where Qt
// reports it). Then each is drawn in a darker twin that reads at WCAG AA (4.5:1 and more) on
// the light grey the program draws them on: red (255, 0, 0) measures 2.2:1 there.

#include <QColor>

#include "platform/Colours.h"

namespace quorvel {

void setHighContrast(bool on);
bool highContrast();

// True when the desktop asks for high contrast and Qt reports it (Qt 6.10 and later); Qt 6.4
// reports no such setting on Linux, so there the option alone turns it on.
bool desktopAsksHighContrast();

// The colour a text of the program's colour is drawn in, in the mode in force.
QColor textColour(Rgb colour);

// The colour's high-contrast twin (the colour itself where it already reads at AA).
Rgb highContrastTwin(Rgb colour);

}  // namespace quorvel
