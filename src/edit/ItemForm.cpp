// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ItemForm.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "core/Windows1252.h"

namespace quorvel {

// Runs the form for one item from opening to answer. The constructor fills and opens the item
// window, run() waits on its events until one gives an answer valid in the form's mode, and the
// commands then read the fields before the form is closed. The window itself belongs to
// app.ports.itemWindows, and ItemForm keeps just a flag saying whether it still has to close it.
// Trimming, placing, the pressed-button pause and the two refusal texts stand outside the class
// because commands or the item view use them as well.
QString markedRecipeRefusal(const QString& outcome) {
    // Short enough that the outcome shows in the status line with item #16000.
    return QCoreApplication::translate("quorvel::ItemForm",
                                       "A Recipe can't start with \u00FB (deletion). ") +
           outcome;
}

QString unstorableTextRefusal(const QString& outcome) {
    return QCoreApplication::translate("quorvel::ItemForm", "Text not storable: ") + outcome;
}

namespace {

// Ticks of 55 ms: 6 x 55 = 330.
constexpr int PressTicks = 6;  // 330 ms

// One Alt key and the answer it gives in one mode; the same key means nothing in the other mode.
struct Shortcut {
    FormMode mode;
    int key;
    FormAnswer answer;
};

// Alt+F4 has a row for each mode because it must leave by an answer that mode's caller knows:
// Cancel for entry, Abort for modify. Alt+Y in entry mode finds no row, so run() goes on waiting.
constexpr Shortcut shortcuts[] = {
    {FormMode::Entry, 'O', FormAnswer::Ok},
    {FormMode::Entry, 'C', FormAnswer::Cancel},
    {FormMode::Entry, ItemWindowEvent::AltF4, FormAnswer::Cancel},
    {FormMode::Modify, 'Y', FormAnswer::Yes},
    {FormMode::Modify, 'N', FormAnswer::No},
    {FormMode::Modify, 'A', FormAnswer::Abort},
    {FormMode::Modify, ItemWindowEvent::AltF4, FormAnswer::Abort},
};

ItemControl buttonOf(FormAnswer answer) {
    switch (answer) {
        case FormAnswer::Ok:
            return ItemControl::Ok;
        case FormAnswer::Cancel:
            return ItemControl::Cancel;
        case FormAnswer::Yes:
            return ItemControl::Yes;
        case FormAnswer::No:
            return ItemControl::No;
        case FormAnswer::Abort:
            return ItemControl::Abort;
    }
    // The switch covers each FormAnswer; this return is for a value outside the enum.
    return ItemControl::Ok;
}

// The answer of a button of the mode; none for a button the mode does not have (Enter and
// Escape give Ok and Cancel in modify mode too, where they mean nothing).
std::optional<FormAnswer> answerOfButton(FormMode mode, ItemControl control) {
    const bool entry = mode == FormMode::Entry;
    switch (control) {
        case ItemControl::Ok:
            return entry ? std::optional(FormAnswer::Ok) : std::nullopt;
        case ItemControl::Cancel:
            return entry ? std::optional(FormAnswer::Cancel) : std::nullopt;
        case ItemControl::Yes:
            return entry ? std::nullopt : std::optional(FormAnswer::Yes);
        case ItemControl::No:
            return entry ? std::nullopt : std::optional(FormAnswer::No);
        case ItemControl::Abort:
            return entry ? std::nullopt : std::optional(FormAnswer::Abort);
        default:
            return std::nullopt;
    }
}

// No sounds like a positive answer because it does not leave the command: modifyItems goes on to
// the next item.
SoundId soundOf(FormAnswer answer) {
    return answer == FormAnswer::Cancel || answer == FormAnswer::Abort ? SoundId::Wave2
                                                                       : SoundId::Wave1;
}

// The way out of the mode: Cancel or Abort.
FormAnswer leaving(FormMode mode) {
    return mode == FormMode::Entry ? FormAnswer::Cancel : FormAnswer::Abort;
}

// Cuts the field's columns out of the stored line and decodes them. Blanks left at the end would
// count towards the edit field's maximum length and take away room for typing.
QString field(QByteArrayView item, FieldWindow window) {
    return trimBlanks(fromWindows1252(windowText(item, window)));
}

}  // namespace

// With the header's numbers the form is 480 wide: (552 - 480) / 2 = 36. The main window's position
// enters into y alone.
QPoint itemWindowTopLeft(App& app) {
    return QPoint((app.display.mainWidth - ItemWindowWidth) / 2,
                  app.ui().clientTopLeft().y() + ItemWindowTopOffset);
}

// The button is not released here: the callers return their answer straight afterwards, and the
// window is closed later.
void pressFeedback(App& app, ItemControl button) {
    app.ports.itemWindows.showPressed(button, true);
    app.ports.clock.waitTicks(PressTicks);
}

// For "  a b " the ends stop at 2 and 5, and mid(2, 3) gives "a b". In a text of blanks alone the
// two ends meet, which stops both loops inside the text and gives an empty string.
QString trimBlanks(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' ')) ++from;
    while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
    return text.mid(from, to - from);
}

// The item's bytes are decoded into strings here and the view is not kept, so storeForm may
// replace the stored line while the form is open. Entry mode ignores the item argument.
ItemForm::ItemForm(App& app, FormMode mode, int itemNumber, QByteArrayView item)
    : app_(app), mode_(mode) {
    ItemWindowContent content;
    content.kind = mode == FormMode::Entry ? ItemWindowKind::EntryForm : ItemWindowKind::ModifyForm;
    content.caption = captionFor(app);
    content.titleLine =
        QCoreApplication::translate("quorvel::ItemForm", "Recipe #") + QString::number(itemNumber);
    if (mode == FormMode::Modify) {
        content.titleLine +=
            QCoreApplication::translate("quorvel::ItemForm", " [BLANK Recipe line to DELETE]");
        content.fields = {field(item, fieldWindow(FieldKind::Recipe)),
                          field(item, fieldWindow(FieldKind::Category)),
                          field(item, fieldWindow(FieldKind::Source)), field(item, PageWindow)};
    }
    content.topLeft = itemWindowTopLeft(app);
    app.ports.itemWindows.open(content);
    open_ = true;
    app.ports.itemWindows.focus(ItemControl::RecipeField);
}

ItemForm::~ItemForm() {
    close();
}

// Counts on FieldKind starting at 1 in the order of ItemFields: 1 gives index 0, the Recipe field.
// A value of 0 would turn into a huge index outside the array.
void ItemForm::focusField(FieldKind field) {
    app_.ports.itemWindows.focus(ItemFields[std::size_t(int(field) - 1)]);
}

// An Alt key or button without an answer in this mode is passed over and the loop waits for the
// next event; the other events end it.
FormAnswer ItemForm::run() {
    ItemWindows& windows = app_.ports.itemWindows;
    for (;;) {
        const ItemWindowEvent event = windows.nextEvent();
        switch (event.type) {
            case ItemWindowEvent::Type::AltKey:
                for (const Shortcut& s : shortcuts) {
                    if (s.mode != mode_ || s.key != event.key) continue;
                    app_.ui().playSound(soundOf(s.answer));
                    pressFeedback(app_, buttonOf(s.answer));
                    return s.answer;
                }
                break;
            case ItemWindowEvent::Type::Button:
                // Enter in modify mode can arrive as Ok, which has no answer there, so the form
                // stays open.
                if (const std::optional<FormAnswer> answer = answerOfButton(mode_, event.control)) {
                    app_.ui().playSound(soundOf(*answer));
                    return *answer;
                }
                break;
            case ItemWindowEvent::Type::RightButton:
                // In entry mode a right click leaves without a sound.
                if (mode_ == FormMode::Modify) app_.ui().playSound(SoundId::Wave2);
                windows.dropPendingInput();
                return leaving(mode_);
            case ItemWindowEvent::Type::CloseRequest:
                // Closing the window is leaving it the way its Cancel or Abort button does.
                app_.ui().playSound(SoundId::Wave2);
                return leaving(mode_);
        }
    }
}

QString ItemForm::editText(ItemControl field) {
    return app_.ports.itemWindows.fieldText(field);
}

// The bytes come in the order of ItemFields, and callers unpack them by position as Recipe,
// Category, Source, Page; reordering that array would store texts in the wrong columns. One field
// that can't be encoded fails all four, so no half-converted item gets out.
std::optional<std::array<QByteArray, 4>> ItemForm::editBytes() {
    std::array<QByteArray, 4> bytes;
    for (std::size_t i = 0; i < ItemFields.size(); ++i) {
        const std::optional<QByteArray> encoded = toWindows1252(editText(ItemFields[i]));
        if (!encoded) return std::nullopt;
        bytes[i] = *encoded;
    }
    return bytes;
}

void ItemForm::close() {
    if (!open_) return;
    // Clearing the flag first makes a second call do nothing. modifyItems needs this: it closes
    // the form by hand and the destructor then calls close() again.
    open_ = false;
    app_.ports.itemWindows.close();
}

}  // namespace quorvel
