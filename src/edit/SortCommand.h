// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sort: removes the items marked for deletion, then puts the others in order of one field,
// ascending or descending as the user chooses.

#include "commands/App.h"

namespace quorvel {

void sortCommand(App& app, FieldKind field);

}  // namespace quorvel
