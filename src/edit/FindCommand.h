// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find: lists every item whose field holds the text asked for, in the index viewer, with
// the items' own numbers; afterwards the current file is read again.

#include "commands/App.h"
#include "core/IndexItem.h"

namespace quorvel {

// The dispatcher has set the title and refused a changed or empty store.
void findCommand(App& app, FieldKind field);

}  // namespace quorvel
