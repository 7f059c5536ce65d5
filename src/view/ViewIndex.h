// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// View Index: offers to write a changed index first, then pages through the store's items
// (or Find's numbered matches) in the index viewer until the user closes it.

#include <QByteArray>
#include <vector>

#include "commands/App.h"

namespace quorvel {

// What the store's lines are: the items, or Find's numbered matches written over them.
enum class IndexList { Items, FoundList };

// The title the viewer works under: the command's own with " [Index]".
QString viewerTitle(const Session& session);

// The View Index command: showIndex under viewerTitle.
void viewIndex(App& app);

// Under the title the caller has set, and under the error guard: offers to write a changed
// index first, then runs the viewer from opening to closing.
void showIndex(App& app, IndexList list);

// One NumberedLine per item, or the store's lines as they are in a found list.
std::vector<QByteArray> displayLines(const IndexStore& store, IndexList list);

}  // namespace quorvel
