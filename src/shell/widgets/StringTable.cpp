// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/StringTable.h"

#include <algorithm>
#include <iterator>

namespace quorvel {
namespace {

// Finds texts by number in a constant table and cuts them to the length their use allows. Both
// public helpers go through stringResource, so an unknown number gives them an empty text, which
// the cut leaves empty. The table has to stay in ascending order, because the lookup is a binary
// search and could miss entries that are out of place.
struct StringEntry {
    int number;
    const char16_t* text;
};

// Sorted by number. There is deliberately no entry 34 ("<&L>oad ASCII"), and 21 to 23 carry
// the texts they have always had, which do not follow the order of the Utilities menu.
constexpr StringEntry Strings[] = {
    {1, u"Read in a new index file"},
    {2, u"Write index file to disk"},
    {5, u"Size of the index file in memory"},
    {6, u"Clear memory && reset file to zero"},
    {7, u"Exit/Quit/Alt+F4"},
    {10, u"Enter a new recipe item"},
    {20, u"Free space on a disk or drive"},
    {21, u"Rename a file"},
    {22, u"Copy/Move file(s)"},
    {23, u"Erase file(s)"},
    {24, u"Create a folder"},
    {25, u"Directory [Change]"},
    {30, u"Help on contents"},
    {31, u"Help on Help"},
    {32, u"Credit info"},
    {33, u"DOS command line"},
    {200, u"View the index file in memory"},
    {201, u"View an item from the index file"},
    {210, u"Sort index file based on Recipe"},
    {211, u"Sort index file based on Category"},
    {212, u"Sort index file based on Source"},
    {220, u"Modify index file searching on Recipe"},
    {221, u"Modify index file searching on Category"},
    {222, u"Modify index file searching on Source"},
    {230, u"Print the index file in memory"},
    {231, u"Print an item from the index file"},
    {240, u"Find item in index file based on Recipe"},
    {241, u"Find item in index file based on Category"},
    {242, u"Find item in index file based on Source"},
    {800, u"Read"},
    {801, u"Write"},
    {802, u"View"},
    {803, u"Print"},
    {804, u"Size"},
    {805, u"Klear"},
    {806, u"Input"},
    {807, u"Modify"},
    {808, u"Find"},
    {809, u"Sort"},
    {810, u"Utilities"},
    {811, u"DOS"},
    {812, u"About"},
    {813, u"Help"},
    {814, u"Exit"},
};

// The buffers the texts were loaded into held 48 and 20 characters, NUL included.
constexpr int MenuHelpLength = 47;
constexpr int TipLength = 19;

}  // namespace

QString stringResource(int number) {
    const auto found = std::lower_bound(std::begin(Strings), std::end(Strings), number,
                                        [](const StringEntry& e, int n) { return e.number < n; });
    // The search stops at the first entry not below the number asked for. For 34 that is entry
    // 200, so the numbers must be compared; for 815 it is the end, which has to be ruled out
    // before found is read.
    if (found == std::end(Strings) || found->number != number) return {};
    return QString::fromUtf16(found->text);
}

QString menuHelpText(int command) {
    // The cut counts characters as stored, so the "&&" of string 6 counts as two.
    return stringResource(command).left(MenuHelpLength);
}

QString toolbarTipText(int buttonCommand) {
    // Button 905 gets string 805, "Klear". Numbers outside 900 to 914 are not refused: 300 would
    // give string 200, cut to "View the index file".
    return stringResource(buttonCommand - 100).left(TipLength);
}

}  // namespace quorvel
