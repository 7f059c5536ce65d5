// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program colour as Qt paints it.

#include <QColor>

#include "platform/Colours.h"

namespace quorvel {

inline QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace quorvel
