// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// View Index: offers to write a changed index first, then pages through the store's items
// (or Find's numbered matches) in the index viewer until the user closes it.

#include <QByteArray>
#include <vector>

#include "commands/App.h"

namespace quorvel {

// Runs under the error guard.
void viewIndex(App& app);

// The viewer's own loop over the store, from opening to closing.
void runIndexViewer(App& app);

// One NumberedLine per item, or the store's lines as they are in a found list.
std::vector<QByteArray> displayLines(const IndexStore& store);

}  // namespace quorvel
