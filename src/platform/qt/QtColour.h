#pragma once
// A program colour as Qt paints it.

#include "Colours.h"

#include <QColor>

namespace quorvel {

inline QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace quorvel
