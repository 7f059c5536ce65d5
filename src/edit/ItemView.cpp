// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ItemView.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <optional>

#include "core/Windows1252.h"
#include "edit/ItemForm.h"

namespace quorvel {

namespace {

// Shows one stored item in a read-only window and reports which way the user wants to go on.
// showItem() decodes the line, opens the window and hands over to runLoop(), which waits until a
// key, button or closing event gives a ViewAction. Keys and buttons are both looked up in one
// table, so they share action and sound. Moving to another item is left to the caller, which calls
// showItem() again with a new number.
struct ViewButton {
    ItemControl control;
    int key;
    ViewAction action;
    SoundId sound;
};

// Exit has two rows, for Alt+X and Alt+F4. A search by control stops at the first, so both must
// keep the same action and sound.
constexpr ViewButton buttons[] = {
    {ItemControl::Previous, 'P', ViewAction::Previous, SoundId::Wave1},
    {ItemControl::Next, 'N', ViewAction::Next, SoundId::Wave1},
    {ItemControl::GoTo, 'G', ViewAction::GoTo, SoundId::Wave1},
    {ItemControl::Exit, 'X', ViewAction::Exit, SoundId::Wave2},
    {ItemControl::Exit, ItemWindowEvent::AltF4, ViewAction::Exit, SoundId::Wave2},
};

// Gives null for a key without a row, and runLoop() then goes on waiting. The pointer stays valid
// because the table has static lifetime.
const ViewButton* byKey(int key) {
    for (const ViewButton& b : buttons)
        if (b.key == key) return &b;
    return nullptr;
}

const ViewButton* byControl(ItemControl control) {
    for (const ViewButton& b : buttons)
        if (b.control == control) return &b;
    return nullptr;
}

// The field's columns as they stand in the line, blanks included.
QString shown(QByteArrayView line, FieldWindow window) {
    return fromWindows1252(windowText(line, window));
}

ViewAction runLoop(App& app) {
    ItemWindows& windows = app.ports.itemWindows;
    for (;;) {
        const ItemWindowEvent event = windows.nextEvent();
        switch (event.type) {
            case ItemWindowEvent::Type::AltKey:
                if (const ViewButton* b = byKey(event.key)) {
                    app.ui().playSound(b->sound);
                    // A shortcut shows its button pressed for a moment; the Button event below
                    // returns without that pause.
                    pressFeedback(app, b->control);
                    return b->action;
                }
                break;
            case ItemWindowEvent::Type::Button:
                if (const ViewButton* b = byControl(event.control)) {
                    app.ui().playSound(b->sound);
                    return b->action;
                }
                break;
            case ItemWindowEvent::Type::RightButton:
                windows.dropPendingInput();
                return ViewAction::Exit;
            case ItemWindowEvent::Type::CloseRequest:
                // As the Exit button.
                app.ui().playSound(SoundId::Wave2);
                return ViewAction::Exit;
        }
    }
}

}  // namespace

ViewAction showItem(App& app, int n) {
    // A view into the store's own line, with n counted from 1. The caller keeps n within the
    // store: viewItem checks typed numbers and limits its steps.
    const QByteArrayView line = app.store.lineView(n);
    ItemWindowContent content;
    content.kind = ItemWindowKind::ItemView;
    content.caption = app.session.commandTitle();
    content.titleLine =
        QCoreApplication::translate("quorvel::ItemForm", "Recipe #") + QString::number(n);
    content.fields = {shown(line, fieldWindow(FieldKind::Recipe)),
                      shown(line, fieldWindow(FieldKind::Category)),
                      shown(line, fieldWindow(FieldKind::Source)), shown(line, PageWindow)};
    content.topLeft = itemWindowTopLeft(app);

    ItemWindows& windows = app.ports.itemWindows;
    windows.open(content);
    // Set up once the window is open, so the window is closed however the loop ends, by an
    // exception too. The next showItem() can then open its own.
    const auto closed = qScopeGuard([&windows] { windows.close(); });
    windows.focus(ItemControl::Exit);
    app.ui().playSound(SoundId::Wave1);
    return runLoop(app);
}

}  // namespace quorvel
