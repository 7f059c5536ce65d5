// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's string table: the menu help texts, numbered like the menu commands, and the
// toolbar tips 800 to 814.

#include <QString>

namespace quorvel {

// The text of string number n, or an empty text when the table has no such entry.
QString stringResource(int number);

// What the status line shows for a highlighted menu command: at most 47 characters.
QString menuHelpText(int command);

// The tip of a toolbar button (900 to 914 ask for strings 800 to 814): at most 19 characters.
QString toolbarTipText(int buttonCommand);

}  // namespace quorvel
