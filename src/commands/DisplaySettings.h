// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window sizes fixed once at start-up.

#include <QString>

#include "platform/ProgramConstants.h"

namespace quorvel {

struct DisplaySettings {
    int mainWidth = MainWindowWidth;
    int mainHeight = 480;
    int workTop = 36;  // below the toolbar: its 24-pixel pictures plus 12
    QString dateText;

    // Screen height x 0.94, truncated, at most 480.
    static int mainHeightFor(int screenHeight);
};

}  // namespace quorvel
