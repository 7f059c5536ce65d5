// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology reads of the main window's menu bar and its menus. Their
// entries are shown with the single-key letter in angle brackets ("<&R>ead"); a screen
// reader hears them as words ("Read"), with the entry's menu help as description, while
// the menus on screen stay as they are.

namespace quorvel {

// From now on the menu bar of the main window, its menus and their entries answer with the
// interfaces of this file. Safe to call more than once.
void installMenuAccessibility();

}  // namespace quorvel
