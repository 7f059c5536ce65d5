#pragma once
// Input: one new item typed into the entry form and added at the end of the store, unless
// it repeats an item held already.

#include "App.h"

namespace quorvel {

void enterItem(App& app);

}  // namespace quorvel
