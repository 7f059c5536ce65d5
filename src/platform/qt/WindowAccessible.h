// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own top-level windows built on a plain widget (the index viewer, the item
// form and view) are read as windows, with their title as name, rather than as a filler that
// a screen reader passes over.

namespace quorvel {

// From now on such windows answer with the window role. Safe to call more than once.
void installWindowAccessibility();

}  // namespace quorvel
