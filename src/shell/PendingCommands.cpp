/*
 * Gives four procedures a notice to show when nothing is installed for them:
 * installPendingCommands passes each to the fill overload for its signature, and installed ones
 * stay as they are.
 */
#include "PendingCommands.h"

#include "Captions.h"

namespace quorvel {

namespace {

void sayPending(App& app, const char* command) {
    app.ui().messageBox(BoxKind::Notice, captionFor(app.store),
                        QString::fromLatin1(command) +
                            QStringLiteral(" is not available in this version yet."));
}

void fill(App& app, std::function<void()>& procedure, const char* command) {
    // Only the pointer is captured, so command must outlive the procedure; the string literals
    // passed below do.
    if (!procedure) procedure = [&app, command] { sayPending(app, command); };
}

void fill(App& app, std::function<void(FieldKind)>& procedure, const char* command) {
    if (!procedure) procedure = [&app, command](FieldKind) { sayPending(app, command); };
}

}  // namespace

void installPendingCommands(App& app) {
    CommandProcedures& p = app.procedures;
    fill(app, p.viewItem, "View Item");
    fill(app, p.enterItem, "Input");
    fill(app, p.modify, "Modify");
    fill(app, p.sort, "Sort");
}

}  // namespace quorvel
