// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ModifyCommand.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "commands/ItemPrompts.h"
#include "commands/Recovery.h"
#include "core/FieldMatch.h"
#include "core/Windows1252.h"
#include "edit/CheckingText.h"
#include "edit/ItemForm.h"

namespace quorvel {

namespace {

constexpr int ResultTicks = 18;  // 990 ms

// Yes: the form's fields into item n. A blank Recipe keeps the stored one behind the mark.
// Text the code page cannot hold stores nothing, so it leaves nothing to write either.
void storeForm(App& app, ItemForm& form, int n, const QByteArray& storedRecipe) {
    const std::optional<std::array<QByteArray, 4>> texts = form.editBytes();
    if (!texts) {
        app.ui().playSound(SoundId::Wave2);
        app.ui().showStatus(
            unstorableTextRefusal(
                QCoreApplication::translate("quorvel::ModifyCommand", "item #") +
                QString::number(n) +
                QCoreApplication::translate("quorvel::ModifyCommand", " unchanged!")),
            colours::DarkRed, StatusTicks);
        return;
    }
    auto [recipe, category, source, page] = *texts;
    if (trimBlanks(form.editText(ItemControl::RecipeField)).isEmpty()) {
        recipe = storedRecipe;
        recipe[0] = DeletedMark;
    } else if (isMarkedDeleted(recipe) && !isMarkedDeleted(storedRecipe)) {
        // Typed by the user; an item already marked keeps its mark.
        app.ui().playSound(SoundId::Wave2);
        app.ui().showStatus(
            markedRecipeRefusal(
                QCoreApplication::translate("quorvel::ModifyCommand", "Item #") +
                QString::number(n) +
                QCoreApplication::translate("quorvel::ModifyCommand", " unchanged!")),
            colours::DarkRed, StatusTicks);
        return;
    }
    app.session.modified = true;  // a Yes counts as a change, whatever the fields hold
    const PageRule rule = beginsWithNumber(page) ? PageRule::Numeric : PageRule::AsTyped;
    app.store.replace(n, composeLine(recipe, category, source, page, rule));
    keepRecoveryCopy(app);
}

}  // namespace

void modifyItems(App& app, FieldKind field) {
    IndexStore& store = app.store;
    Ui& ui = app.ui();
    int matches = 0;
    const SearchQuery query = askSearchText(app, field);
    if (query.text.isEmpty()) {
        ui.playSound(SoundId::Wave2);
        return;
    }
    // A character the code page lacks is in no item: such a query matches nothing.
    const std::optional<QByteArray> queryBytes = toWindows1252(query.text);
    const FieldMatcher matcher(query.window, queryBytes.value_or(QByteArray()));

    CheckingText checking;
    bool stop = false;
    for (int n = 1; !stop && n <= store.itemCount(); ++n) {
        ui.setCursor(CursorShape::Wait);
        ui.writeStatus(checking.forItem(n), colours::DarkRed);
        if (!queryBytes || !matcher.matches(store.lineView(n))) continue;

        ++matches;
        ui.setCursor(CursorShape::Arrow);
        const QByteArray storedRecipe =
            store.itemLine(n).left(fieldWindow(FieldKind::Recipe).length);
        ItemForm form(app, FormMode::Modify, n, store.lineView(n));
        form.focusField(field);
        ui.playSound(SoundId::Wave1);
        ui.redrawMainWindow();
        switch (form.run()) {
            case FormAnswer::Yes:
                storeForm(app, form, n, storedRecipe);
                break;
            case FormAnswer::Abort:
                stop = true;
                break;
            default:
                break;
        }
        form.close();
        ui.redrawMainWindow();
    }
    ui.setCursor(CursorShape::Arrow);
    if (matches > 0) {
        ui.playSound(SoundId::Wave1);
        ui.showStatus(
            QString::number(matches) +
                QCoreApplication::translate("quorvel::ModifyCommand", " matches found ..."),
            colours::Blue, ResultTicks);
    } else {
        ui.playSound(SoundId::Wave2);
        ui.showStatus(QCoreApplication::translate("quorvel::ModifyCommand", "NO matches found!"),
                      colours::DarkRed, ResultTicks);
    }
}

}  // namespace quorvel
