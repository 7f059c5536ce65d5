// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input: one new item typed into the entry form and added at the end of the store, unless
// it repeats an item held already.

#include "commands/App.h"

namespace quorvel {

void enterItem(App& app);

}  // namespace quorvel
