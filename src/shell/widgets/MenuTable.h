// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar MENU_1 as data: one row per title, submenu, command and separator, in the
// order they appear. A row belongs to the nearest Menu (and, for SubmenuCommand, the
// nearest Submenu) above it.

#include <QString>
#include <span>

namespace quorvel {

enum class MenuEntryKind {
    Menu,            // a title of the menu bar
    MenuAtRightEnd,  // a title placed at the right end of the menu bar
    Command,         // an item of the current menu
    Submenu,         // an item of the current menu that opens a submenu
    SubmenuCommand,  // an item of the current submenu
    Separator,       // a line in the current menu
};

struct MenuEntry {
    MenuEntryKind kind;
    const char* text;  // in English, with "&" before the mnemonic letter
    int command = 0;   // the CommandId of Command and SubmenuCommand rows
};

// The menu's rows, their numbers taken from the command table.
std::span<const MenuEntry> menuTable();

// The entry's text in the user's language; the English text names its objects.
QString shownText(const MenuEntry& entry);

}  // namespace quorvel
