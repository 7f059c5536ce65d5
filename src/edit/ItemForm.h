// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item form: one item typed in (entry mode) or shown for change (modify mode). An
// ItemForm is open from construction until close() or its destruction, so the window
// closes on every path out of a command, a failure's included. run() turns the window's
// events into the answer, with the answer's sound and the pressed button.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "commands/App.h"
#include "core/IndexItem.h"
#include "platform/ItemWindows.h"

namespace quorvel {

enum class FormMode { Entry, Modify };
enum class FormAnswer { Ok, Cancel, Yes, No, Abort };

// Outer top left of the item form and the item view: centred on the main window's width
// (x 36 on 552 pixels), ItemWindowTopOffset below the top of its client area.
QPoint itemWindowTopLeft(App& app);

// The edit fields of a form or view, in the order Recipe, Category, Source, Page.
inline constexpr std::array<ItemControl, 4> ItemFields{
    ItemControl::RecipeField, ItemControl::CategoryField, ItemControl::SourceField,
    ItemControl::PageField};

// Shows the button pressed, then pauses 6 ticks (330 ms) while the windows keep painting.
void pressFeedback(App& app, ItemControl button);

// The text without blanks at either end (other white space is kept, as the fields show it).
QString trimBlanks(const QString& text);

// A typed Recipe may not begin with the deletion mark: the item would be taken as marked
// and the next Sort would drop it. The refusal, for the status line, ends with what
// became of the item.
QString markedRecipeRefusal(const QString& outcome);
// A field holds a character the index's code page lacks; the refusal ends with the outcome.
QString unstorableTextRefusal(const QString& outcome);

class ItemForm {
public:
    // Entry mode starts with empty fields; modify mode shows the item's fields trimmed.
    ItemForm(App& app, FormMode mode, int itemNumber, QByteArrayView item = {});
    ~ItemForm();
    ItemForm(const ItemForm&) = delete;
    ItemForm& operator=(const ItemForm&) = delete;

    void focusField(FieldKind field);
    FormAnswer run();
    // The field's text exactly as shown.
    QString editText(ItemControl field);
    // The four fields as Windows-1252 bytes, untrimmed; none when a field holds a
    // character the code page lacks (the window refuses those, so this is a last guard).
    std::optional<std::array<QByteArray, 4>> editBytes();
    void close();

private:
    App& app_;
    FormMode mode_;
    bool open_ = false;
};

}  // namespace quorvel
