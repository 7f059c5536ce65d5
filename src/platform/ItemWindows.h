// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item form (entry and modify) and the item view: small windows that each run a loop
// of their own until answered. The port only shows the window and reports what happened;
// what each event means (sounds, press feedback, which events end the loop) is command
// logic. Only one such window is open at a time.

#include <QPoint>
#include <QString>
#include <array>

namespace quorvel {

enum class ItemWindowKind {
    EntryForm,   // OK and Cancel; editable fields
    ModifyForm,  // Yes, No and Abort; editable fields
    ItemView,    // Previous, Next, Go to and Exit; the fields read-only
};

// The item form and the item view are this wide (their heights differ) and stand this far
// below the top of the main window's client area.
inline constexpr int ItemWindowWidth = 480;
inline constexpr int ItemWindowTopOffset = 50;

// The controls by their identifiers.
enum class ItemControl {
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Yes = 6,
    No = 7,
    TitleLine = 1000,
    RecipeLabel = 1001,  // the four field labels, in the fields' order
    CategoryLabel = 1002,
    SourceLabel = 1003,
    PageLabel = 1004,
    RecipeField = 1005,
    CategoryField = 1006,
    SourceField = 1007,
    PageField = 1008,
    Previous = 1009,
    Next = 1010,
    GoTo = 1011,
    Exit = 1012,
};

struct ItemWindowContent {
    ItemWindowKind kind = ItemWindowKind::EntryForm;
    QString caption;
    QString titleLine;
    std::array<QString, 4> fields;  // Recipe, Category, Source, Page, as the fields show them
    QPoint topLeft;                 // screen position of the window's outer top left
};

struct ItemWindowEvent {
    enum class Type {
        AltKey,        // a key pressed together with Alt: key is the letter (upper case), or F4
        Button,        // a button's command: a click, or Enter or Escape as the window maps them
        RightButton,   // the right mouse button pressed anywhere in the program's windows
        CloseRequest,  // the window manager asked the window to close
    };
    Type type = Type::CloseRequest;
    int key = 0;                            // AltKey: 'A'..'Z', or AltF4
    ItemControl control = ItemControl::Ok;  // Button

    static constexpr int AltF4 = 0x1000;
};

class ItemWindows {
public:
    virtual ~ItemWindows() = default;

    // Shows the window; the main window's commands are dropped until close. Each field
    // takes at most its width in characters of Windows-1252.
    virtual void open(const ItemWindowContent& content) = 0;
    virtual void focus(ItemControl control) = 0;
    // Waits for the next event of the kinds above; everything else is handled or ignored
    // by the window itself, and the status bar's clock goes on meanwhile.
    virtual ItemWindowEvent nextEvent() = 0;
    virtual void showPressed(ItemControl button, bool pressed) = 0;
    // The field's text exactly as shown.
    virtual QString fieldText(ItemControl field) = 0;
    // Takes and discards every input event still pending.
    virtual void dropPendingInput() = 0;
    virtual void close() = 0;
};

}  // namespace quorvel
