// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EditCommands.h"

#include "edit/FindCommand.h"
#include "edit/InputCommand.h"
#include "edit/ModifyCommand.h"
#include "edit/SortCommand.h"
#include "edit/ViewItemCommand.h"

namespace quorvel {

// Binds the editing commands to their handlers in app's own command table. Modify, Find and Sort
// go through installFields, so their handlers are told the field; Input and View take none. The
// handlers hold app by reference, so it must outlive them.
void installEditCommands(App& app) {
    CommandTable& table = app.commands;
    table.install(Command::Input, [&app] { enterItem(app); });
    table.install(Command::View, 3, [&app] { viewItem(app); });
    table.installFields(Command::Modify, [&app](FieldKind field) { modifyItems(app, field); });
    table.installFields(Command::Find, [&app](FieldKind field) { findCommand(app, field); });
    table.installFields(Command::Sort, [&app](FieldKind field) { sortCommand(app, field); });
}

}  // namespace quorvel
