#include "ViewCommands.h"

#include "PrintIndex.h"
#include "PrintItems.h"
#include "ViewIndex.h"

namespace quorvel {

void installViewCommands(App& app) {
    app.procedures.viewIndex = [&app] { viewIndex(app); };
    app.procedures.printIndex = [&app] { printIndex(app); };
    app.procedures.printItems = [&app] { printItems(app); };
}

}  // namespace quorvel
