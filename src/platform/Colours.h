// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's fixed colours.

#include <QString>
#include <QtGlobal>

namespace quorvel {

struct Rgb {
    quint8 r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

namespace colours {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb LightGrey{192, 192, 192};
inline constexpr Rgb Grey{130, 130, 130};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb DarkRed{128, 0, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Yellow{255, 255, 0};
}  // namespace colours

// "blue", "dark red", ... or "rgb(r,g,b)" for any other colour.
QString colourName(Rgb colour);

}  // namespace quorvel
