// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small commands the dispatcher carries out itself.

#include "commands/App.h"

namespace quorvel {

void sizeReport(App& app);     // items held and room left
void klearQuestion(App& app);  // clear memory after asking
void startTerminal(App& app);  // the command line in a window of its own

}  // namespace quorvel
