// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ViewItemCommand.h"

#include <algorithm>

#include "commands/ItemPrompts.h"
#include "edit/ItemView.h"

namespace quorvel {

void viewItem(App& app) {
    IndexStore& store = app.store;
    store.commandTitle += QStringLiteral(" [Item]");
    const QString answer =
        askItemNumber(app, store.commandTitle, QStringLiteral("Enter Starting Item #"), QString());
    const std::optional<int> first =
        answer.isEmpty() ? std::nullopt : checkedItemNumber(app, answer);
    if (!first) {
        app.ui().playSound(SoundId::Wave2);
        return;
    }
    app.ui().redrawMainWindow();
    app.ui().playSound(SoundId::Wave1);
    store.currentItemNumber = *first;

    for (;;) {
        switch (showItem(app, store.currentItemNumber)) {
            case ViewAction::Previous:
                store.currentItemNumber = std::max(1, store.currentItemNumber - 1);
                break;
            case ViewAction::Next:
                store.currentItemNumber = std::min(store.itemCount(), store.currentItemNumber + 1);
                break;
            case ViewAction::GoTo: {
                const QString to =
                    askItemNumber(app, store.commandTitle, QStringLiteral("Enter Item #"),
                                  QString::number(store.currentItemNumber));
                const std::optional<int> n = checkedItemNumber(app, to);
                if (!n) return;
                app.ui().playSound(SoundId::Wave1);
                store.currentItemNumber = *n;
                break;
            }
            case ViewAction::Exit:
                return;
        }
    }
}

}  // namespace quorvel
