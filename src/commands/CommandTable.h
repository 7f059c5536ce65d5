// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command table: one row per command, with what chooses it (menu items, toolbar
// button, typed keys), the title it runs under, the guards the dispatcher checks first, its
// popup, and its procedures. Menu numbers, toolbar buttons and character codes share one
// number space; nothing tells them apart. The rows are fixed here; each subsystem installs
// the procedures of its rows when the program is put together, and the program does not
// start while one is missing.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/IndexItem.h"

namespace quorvel {

enum class Command {
    Read,
    Write,
    View,
    Print,
    Size,
    Klear,
    Quit,
    Input,
    Modify,
    Find,
    Sort,
    Utilities,
    HelpContents,
    HelpOnHelp,
    About,
    Dos,
    LoadAscii,
};

// Checked in this order; the first that fails ends the command.
enum CommandGuard : unsigned {
    NoGuard = 0,
    ItemsPresent = 1,
    PrinterReady = 2,
    NotModified = 4,
    TwoItems = 8,
    NewFileAsked = 16,  // with no items, asks whether to start a new file
};

struct CommandRow {
    Command command;
    const char* name;               // as a message names the command
    std::vector<int> menuIds = {};  // with a popup, one per position from 2 on
    int toolbarId = 0;              // 900 to 914; 0: no button
    const char* keys = "";          // letters in either case; other characters as they are;
                                    // the first is the one the toolbar button names
    const char* title = nullptr;    // nullptr: runs under the title there is
    unsigned guards = NoGuard;
    const char* popup = nullptr;  // "TITLE|-|&First|..."; nullptr: no popup
    bool cueBeforePopup = false;  // WAVE_1 before the popup shows
    // One procedure, or one per popup position from 2 on.
    std::vector<std::function<void()>> procedures = {};
};

// A number from the table: the row, and the popup position a menu item stands for
// (0: none, the popup asks).
struct CommandChoice {
    const CommandRow* row;
    int position = 0;
};

class CommandTable {
public:
    CommandTable();  // every row, no procedure yet

    void install(Command command, std::function<void()> procedure);
    // The procedure of popup position `position` (2 is the first choice).
    void install(Command command, int position, std::function<void()> procedure);
    // Modify, Find and Sort: positions 2, 3 and 4 are Recipe, Category and Source.
    void installFields(Command command, const std::function<void(FieldKind)>& procedure);

    std::optional<CommandChoice> find(int commandId) const;
    const CommandRow& row(Command command) const;

    // The commands (with their popup choice as the popup shows it) that have no procedure
    // yet: "View Item".
    QStringList missing() const;

private:
    CommandRow& rowOf(Command command);

    std::vector<CommandRow> rows_;
};

// The rows without procedures. Each command's numbers (its menu items, its toolbar button,
// its keys) are here and nowhere else: the menu, the toolbar and the string table read
// them from these rows.
const std::vector<CommandRow>& commandRows();
const CommandRow& commandRowOf(Command command);

// The menu number of a command, or of one position of its popup (2 is the first choice).
int menuCommandId(Command command, int position = 0);

// The popup's choices without their mnemonics: "VIEW|-|Inde&X|&Item" gives Index, Item.
QStringList popupChoices(const char* popup);

}  // namespace quorvel
