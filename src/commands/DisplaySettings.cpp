// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/DisplaySettings.h"

#include <algorithm>

namespace quorvel {

int DisplaySettings::mainHeightFor(int screenHeight) {
    // 0.94 in whole arithmetic, so 480 gives exactly 451 (451.2 truncated).
    const qint64 scaled = qint64(screenHeight) * 94 / 100;
    return int(std::min<qint64>(scaled, 480));
}

}  // namespace quorvel
