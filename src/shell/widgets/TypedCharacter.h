// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys typed in the main window become commands by their character code.

#include <optional>

class QKeyEvent;

namespace quorvel {

// The Windows-1252 code of the character the key press types: letters, digits and signs as
// they are typed, Enter 13, Esc 27, Backspace 8, Tab 9, Ctrl+A to Ctrl+Z 1 to 26 and
// Ctrl+[ \ ] ^ _ 27 to 31. Nothing for keys that type no character, for characters outside
// the code page and for keys held with Alt, which belong to the menu.
std::optional<int> typedCharacterCode(const QKeyEvent& event);

}  // namespace quorvel
