// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/MenuTable.h"

namespace quorvel {
namespace {

using K = MenuEntryKind;

// Letters in angle brackets are the single-key commands typed in the main window.
constexpr MenuEntry Menu1[] = {
    {K::Menu, u"&File"},
    {K::Command, u"<&R>ead", 1},
    {K::Command, u"<&W>rite", 2},
    {K::Submenu, u"<&V>iew"},
    {K::SubmenuCommand, u"Inde&X", 200},
    {K::SubmenuCommand, u"&Item", 201},
    {K::Submenu, u"<&P>rint"},
    {K::SubmenuCommand, u"Inde&X", 230},
    {K::SubmenuCommand, u"&Item", 231},
    {K::Command, u"si<&Z>e", 5},
    {K::Command, u"<&K>lear", 6},
    {K::Separator, u""},
    {K::Command, u"e<&X>it", 7},

    {K::Menu, u"&Data"},
    {K::Command, u"<&I>nput", 10},
    {K::Submenu, u"<&M>odify"},
    {K::SubmenuCommand, u"&Recipe", 220},
    {K::SubmenuCommand, u"&Category", 221},
    {K::SubmenuCommand, u"&Source", 222},
    {K::Submenu, u"<&F>ind"},
    {K::SubmenuCommand, u"&Recipe", 240},
    {K::SubmenuCommand, u"&Category", 241},
    {K::SubmenuCommand, u"&Source", 242},
    {K::Submenu, u"<&S>ort"},
    {K::SubmenuCommand, u"&Recipe", 210},
    {K::SubmenuCommand, u"&Category", 211},
    {K::SubmenuCommand, u"&Source", 212},

    {K::Menu, u"<&U>tilities"},
    {K::Command, u"&Free Space", 20},
    {K::Command, u"&Copy File(s)", 21},
    {K::Command, u"&Kill File(s)", 22},
    {K::Command, u"Re&Name File", 23},
    {K::Command, u"&Make Folder", 24},
    {K::Command, u"&Directory [Change]", 25},

    {K::MenuAtRightEnd, u"&Help"},
    {K::Command, u"on <&C>ontents", 30},
    {K::Command, u"on <&H>elp", 31},
    {K::Separator, u""},
    {K::Command, u"<&A>bout", 32},
    {K::Command, u"<&D>OS", 33},
    {K::Command, u"<&L>oad ASCII", 34},
    {K::Separator, u""},
    {K::Command, u"<&Q>uit", 7},
};

}  // namespace

// Row order is the only link between an entry and its parent: the MenuBarWidget constructor walks
// the rows once, keeping the latest menu and submenu. So 200 lands under "<&V>iew" and 230 under
// "<&P>rint", though both read "Inde&X". A title must come before its items and a Submenu row
// before its SubmenuCommand rows; a new title does not reset the submenu, so a stray
// SubmenuCommand would join the previous menu's.
std::span<const MenuEntry> menuTable() {
    // The span takes its length from the array and copies nothing; rows and their literals have
    // static storage, so the view stays valid after return.
    return Menu1;
}

}  // namespace quorvel
