// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Colours.h"

namespace quorvel {

// Searches the table of fixed colours for an exact match and spells out the parts when there is
// none: 128,0,0 gives "dark red", but 128,0,1 gives "rgb(128,0,1)".
QString colourName(Rgb c) {
    struct Named {
        Rgb colour;
        const char* name;
    };
    static constexpr Named names[] = {
        {colours::Black, "black"}, {colours::White, "white"},   {colours::LightGrey, "light grey"},
        {colours::Grey, "grey"},   {colours::Blue, "blue"},     {colours::DarkRed, "dark red"},
        {colours::Red, "red"},     {colours::Yellow, "yellow"},
    };
    for (const auto& n : names)
        if (n.colour == c) return QString::fromLatin1(n.name);
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
}

}  // namespace quorvel
