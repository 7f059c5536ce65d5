#include "EditCommands.h"

#include "FindCommand.h"
#include "InputCommand.h"
#include "ModifyCommand.h"
#include "SortCommand.h"
#include "ViewItemCommand.h"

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
