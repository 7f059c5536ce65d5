// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// View Item: the items one at a time, from a number the user gives, stepping back and
// forth or going to another number.

#include "commands/App.h"

namespace quorvel {

void viewItem(App& app);

}  // namespace quorvel
