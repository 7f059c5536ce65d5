// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EditCommands.h"

#include "edit/FindCommand.h"
#include "edit/InputCommand.h"
#include "edit/ModifyCommand.h"
#include "edit/SortCommand.h"
#include "edit/ViewItemCommand.h"

namespace quorvel {

void installEditCommands(App& app) {
    CommandProcedures& p = app.procedures;
    p.enterItem = [&app] { enterItem(app); };
    p.viewItem = [&app] { viewItem(app); };
    p.modify = [&app](FieldKind field) { modifyItems(app, field); };
    p.find = [&app](FieldKind field) { findCommand(app, field); };
    p.sort = [&app](FieldKind field) { sortCommand(app, field); };
}

}  // namespace quorvel
