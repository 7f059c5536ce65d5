// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewCommands.h"

#include "view/PrintIndex.h"
#include "view/PrintItems.h"
#include "view/ViewIndex.h"

namespace quorvel {

void installViewCommands(App& app) {
    app.procedures.viewIndex = [&app] { viewIndex(app); };
    app.procedures.printIndex = [&app] { printIndex(app); };
    app.procedures.printItems = [&app] { printItems(app); };
}

}  // namespace quorvel
