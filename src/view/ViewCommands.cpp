// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewCommands.h"

#include "view/PrintIndex.h"
#include "view/PrintItems.h"
#include "view/ViewIndex.h"

namespace quorvel {

// Ties positions of the View and Print commands to their procedures; the lambdas hold app by
// reference, so app must outlive them.
void installViewCommands(App& app) {
    CommandTable& table = app.commands;
    table.install(Command::View, 2, [&app] { viewIndex(app); });
    table.install(Command::Print, 2, [&app] { printIndex(app); });
    table.install(Command::Print, 3, [&app] { printItems(app); });
}

}  // namespace quorvel
