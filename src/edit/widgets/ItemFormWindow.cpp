// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/widgets/ItemFormWindow.h"

#include <QLineEdit>
#include <span>

#include "core/IndexItem.h"
#include "edit/widgets/FaceButton.h"
#include "platform/qt/Windows1252Validator.h"

namespace quorvel {

namespace {

// Builds the window behind the entry and modify forms: four edit fields limited to their stored
// widths and the row of buttons for the kind asked for. Button clicks, Enter and Escape all end up
// as reports of an ItemControl, and ItemForm::run() decides which of them count in its mode.
struct ButtonPlace {
    ItemControl control;
    int x;
};

// With buttons 64 wide, both rows are centred on x 240: 160 to 320 here, 128 to 352 in the modify
// form.
constexpr ButtonPlace entryButtons[] = {{ItemControl::Ok, 160}, {ItemControl::Cancel, 256}};
constexpr ButtonPlace modifyButtons[] = {
    {ItemControl::Yes, 128}, {ItemControl::No, 208}, {ItemControl::Abort, 288}};

}  // namespace

ItemFormWindow::ItemFormWindow(const ItemWindowContent& content, EventSink sink)
    : ItemWindow(content, Height, 460, std::move(sink)) {
    setObjectName(content.kind == ItemWindowKind::EntryForm ? QStringLiteral("entryForm")
                                                            : QStringLiteral("modifyForm"));
    // The heading says the item's number and, in Modify, how to delete it.
    setAccessibleDescription(content.titleLine);
    for (int i = 0; i < 4; ++i) {
        QLineEdit* edit = field(i);
        edit->setMaxLength(ItemFieldWindows[std::size_t(i)].length);
        // The edit field is the validator's parent and deletes it.
        edit->setValidator(new Windows1252Validator(edit));
        connect(edit, &QLineEdit::inputRejected, this,
                [this, edit, width = ItemFieldWindows[std::size_t(i)].length] {
                    sayTextRefused(edit, width, announcer());
                });
    }
    const bool entry = content.kind == ItemWindowKind::EntryForm;
    for (const ButtonPlace& place : entry ? std::span<const ButtonPlace>(entryButtons)
                                          : std::span<const ButtonPlace>(modifyButtons))
        addButton(new FaceButton(place.control, this), place.control, QRect(place.x, 120, 64, 40));
}

// Enter on a focused button clicks that button; from anywhere else it reports Ok, which run()
// passes over in modify mode.
bool ItemFormWindow::takeEnter(QWidget* focused) {
    if (auto* b = qobject_cast<QAbstractButton*>(focused)) {
        b->click();
        return true;
    }
    reportButton(ItemControl::Ok);
    return true;
}

// Reported for both kinds of form; in modify mode run() has no answer for Cancel, so Escape leaves
// that form open.
bool ItemFormWindow::takeEscape() {
    reportButton(ItemControl::Cancel);
    return true;
}

}  // namespace quorvel
