// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modify: walks the items, shows each whose field holds the query in the modify form, and
// stores, skips or stops at the user's answer. A Recipe left blank marks the item deleted.

#include "commands/App.h"

namespace quorvel {

void modifyItems(App& app, FieldKind field);

}  // namespace quorvel
