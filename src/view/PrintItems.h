// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "commands/App.h"

namespace quorvel {

// Print Item: from a starting number, asks item after item whether to print it, and prints
// the chosen ones (at most 11) as labelled blocks on one sheet. Nothing chosen, no job.
void printItems(App& app);

// The five labelled lines of item n and the rule under them.
QStringList itemBlock(const IndexStore& store, int n);

}  // namespace quorvel
