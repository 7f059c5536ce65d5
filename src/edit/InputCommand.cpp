// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/InputCommand.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "commands/Recovery.h"
#include "edit/ItemForm.h"

namespace quorvel {

namespace {

// The store holds as many items as its capacity: say so before anything is typed.
void refuseFullStore(App& app) {
    app.ui().playSound(SoundId::Wave2);
    app.ui().messageBox(
        BoxKind::Notice, captionFor(app),
        QCoreApplication::translate("quorvel::InputCommand", "The index is full: ") +
            QString::number(app.store.capacity()) +
            QCoreApplication::translate("quorvel::InputCommand", " items!") + crlf() +
            QCoreApplication::translate("quorvel::InputCommand",
                                        "Nothing was added. WRITE the index && start a new "
                                        "file for more items ..."));
}

QString blankRecipeRefusal() {
    return QCoreApplication::translate("quorvel::InputCommand", "Recipe is blank: nothing added!");
}

// The outcome completes the shared refusal, so the status line reads "Text not storable: nothing
// added!".
void refuseText(App& app) {
    app.ui().playSound(SoundId::Wave2);
    app.ui().showStatus(unstorableTextRefusal(
                            QCoreApplication::translate("quorvel::InputCommand", "nothing added!")),
                        colours::DarkRed, StatusTicks);
}

}  // namespace

// The form is a local object that is not closed by hand here, so it stays open until the function
// returns. The refusals after run() are therefore shown while the typed text is still on the
// screen.
void enterItem(App& app) {
    IndexStore& store = app.store;
    // Tested before the form opens. The new item goes at the end, so its number in the heading is
    // the count plus one: with 41 items held the form says #42.
    if (store.itemCount() >= store.capacity()) {
        refuseFullStore(app);
        return;
    }
    ItemForm form(app, FormMode::Entry, store.itemCount() + 1);
    app.ui().playSound(SoundId::Wave1);
    // In entry mode run() gives Ok or Cancel, so everything below is the Ok path.
    if (form.run() == FormAnswer::Cancel) return;

    // A Recipe of blanks alone trims to nothing and is refused; a tab would count as text.
    if (trimBlanks(form.editText(ItemControl::RecipeField)).isEmpty()) {
        app.ui().playSound(SoundId::Wave2);
        // Nothing on the screen says so; a screen reader user hears it.
        app.ui().announce(blankRecipeRefusal());
        return;
    }
    const std::optional<std::array<QByteArray, 4>> texts = form.editBytes();
    if (!texts) {
        refuseText(app);
        return;
    }
    const auto& [recipe, category, source, page] = *texts;
    // The deletion mark and duplicate tests work on this composed line, the same bytes that
    // append() gets, not on the fields as typed.
    const QByteArray line = composeLine(recipe, category, source, page, PageRule::Numeric);
    if (isMarkedDeleted(line)) {
        app.ui().playSound(SoundId::Wave2);
        app.ui().showStatus(markedRecipeRefusal(QCoreApplication::translate("quorvel::InputCommand",
                                                                            "Nothing added!")),
                            colours::DarkRed, StatusTicks);
        return;
    }
    if (store.isDuplicate(line)) {
        app.ui().playSound(SoundId::Wave2);
        app.ui().showStatus(
            QCoreApplication::translate("quorvel::InputCommand", "This info already exists ..."),
            colours::DarkRed, StatusTicks);
        return;
    }
    if (!store.append(line)) {
        refuseFullStore(app);
        return;
    }
    // Reached after a successful append, so a cancelled or refused entry leaves the modified flag
    // as it was.
    app.session.modified = true;
    keepRecoveryCopy(app);
}

}  // namespace quorvel
