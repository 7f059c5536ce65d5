// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ViewItemCommand.h"

#include <QCoreApplication>
#include <algorithm>

#include "commands/ItemPrompts.h"
#include "edit/ItemView.h"

namespace quorvel {

// Steps through the items by number: it asks for a first one, then shows an item, turns the
// returned action into the next number and shows that, until Exit or a number that is not
// accepted. Each pass opens a new view.
void viewItem(App& app) {
    const IndexStore& store = app.store;
    const CommandTitle title(
        app.session, app.session.commandTitle() +
                         QCoreApplication::translate("quorvel::ViewItemCommand", " [Item]"));
    const QString answer = askItemNumber(
        app, app.session.commandTitle(),
        QCoreApplication::translate("quorvel::ViewItemCommand", "Enter Starting Item #"),
        QString());
    // An empty answer skips the check. Without a valid number the command ends before a view
    // opens.
    const std::optional<int> first =
        answer.isEmpty() ? std::nullopt : checkedItemNumber(app, answer);
    if (!first) {
        app.ui().playSound(SoundId::Wave2);
        return;
    }
    app.ui().redrawMainWindow();
    app.ui().playSound(SoundId::Wave1);
    int shown = *first;

    for (;;) {
        switch (showItem(app, shown)) {
            case ViewAction::Previous:
                // Previous on item 1 shows item 1 again, and Next on the last item shows the last
                // one again; the numbers do not wrap round.
                shown = std::max(1, shown - 1);
                break;
            case ViewAction::Next:
                shown = std::min(store.itemCount(), shown + 1);
                break;
            case ViewAction::GoTo: {
                const QString to = askItemNumber(
                    app, app.session.commandTitle(),
                    QCoreApplication::translate("quorvel::ViewItemCommand", "Enter Item #"),
                    QString::number(shown));
                const std::optional<int> n = checkedItemNumber(app, to);
                // A number that is not accepted ends the whole command; it does not return to the
                // item shown before.
                if (!n) return;
                app.ui().playSound(SoundId::Wave1);
                shown = *n;
                break;
            }
            case ViewAction::Exit:
                return;
        }
    }
}

}  // namespace quorvel
