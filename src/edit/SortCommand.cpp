// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/SortCommand.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "commands/Recovery.h"
#include "core/ItemSort.h"

namespace quorvel {

// Drops the items marked deleted and sorts the rest in the store itself, once the user has chosen
// a direction.
void sortCommand(App& app, FieldKind field) {
    Ui& ui = app.ui();
    ui.playSound(SoundId::Wave1);
    const int choice = ui.choicePopup(
        QCoreApplication::translate("quorvel::SortCommand", "SORT Order|-|&Ascending|&Descending"),
        popupCentre(app));
    // Counting the parts of the popup text from 0, Ascending is 2 and Descending 3; another answer
    // leaves the store untouched.
    if (choice != 2 && choice != 3) return;
    const SortOrder order = choice == 2 ? SortOrder::Ascending : SortOrder::Descending;

    IndexStore& store = app.store;
    app.session.modified = true;
    ui.setCursor(CursorShape::Wait);
    ui.writeStatus(
        QCoreApplication::translate("quorvel::SortCommand", "SORTing ... Data in memory!"),
        colours::Blue);
    // Goes before the count: three items with two marked leave one, and nothing to sort.
    store.compact();
    if (store.itemCount() >= 2) sortItems(store, field, order);
    keepRecoveryCopy(app);
    ui.redrawMainWindow();
    ui.setCursor(CursorShape::Arrow);
}

}  // namespace quorvel
