// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/StringTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "commands/CommandTable.h"

namespace quorvel {
namespace {

using C = Command;

// A command's own help text (position 0), that of a popup's choice (2 is the first), or
// the tip of its toolbar button. The numbers the texts are asked for by are the command
// table's: menu item N asks for the text of the item, button N for the tip.
constexpr int Tip = -1;

struct StringEntry {
    Command command;
    int position;
    const char* text;  // in English
};

// There is deliberately no text for Load ASCII, and the Utilities choices 3 to 5 carry the
// texts they have always had, which do not follow the order of the Utilities menu.
constexpr StringEntry Strings[] = {
    {C::Read, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "Read in a new index file")},
    {C::Write, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "Write index file to disk")},
    {C::Size, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "Size of the index file in memory")},
    {C::Klear, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "Clear memory && reset file to zero")},
    {C::Quit, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "Exit/Quit/Alt+F4")},
    {C::Input, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "Enter a new recipe item")},
    {C::Utilities, 2, QT_TRANSLATE_NOOP("quorvel::StringTable", "Free space on a disk or drive")},
    {C::Utilities, 3, QT_TRANSLATE_NOOP("quorvel::StringTable", "Rename a file")},
    {C::Utilities, 4, QT_TRANSLATE_NOOP("quorvel::StringTable", "Copy/Move file(s)")},
    {C::Utilities, 5, QT_TRANSLATE_NOOP("quorvel::StringTable", "Erase file(s)")},
    {C::Utilities, 6, QT_TRANSLATE_NOOP("quorvel::StringTable", "Create a folder")},
    {C::Utilities, 7, QT_TRANSLATE_NOOP("quorvel::StringTable", "Directory [Change]")},
    {C::HelpContents, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "Help on contents")},
    {C::HelpOnHelp, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "Help on Help")},
    {C::About, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "Credit info")},
    {C::Dos, 0, QT_TRANSLATE_NOOP("quorvel::StringTable", "DOS command line")},
    {C::View, 2, QT_TRANSLATE_NOOP("quorvel::StringTable", "View the index file in memory")},
    {C::View, 3, QT_TRANSLATE_NOOP("quorvel::StringTable", "View an item from the index file")},
    {C::Sort, 2, QT_TRANSLATE_NOOP("quorvel::StringTable", "Sort index file based on Recipe")},
    {C::Sort, 3, QT_TRANSLATE_NOOP("quorvel::StringTable", "Sort index file based on Category")},
    {C::Sort, 4, QT_TRANSLATE_NOOP("quorvel::StringTable", "Sort index file based on Source")},
    {C::Modify, 2,
     QT_TRANSLATE_NOOP("quorvel::StringTable", "Modify index file searching on Recipe")},
    {C::Modify, 3,
     QT_TRANSLATE_NOOP("quorvel::StringTable", "Modify index file searching on Category")},
    {C::Modify, 4,
     QT_TRANSLATE_NOOP("quorvel::StringTable", "Modify index file searching on Source")},
    {C::Print, 2, QT_TRANSLATE_NOOP("quorvel::StringTable", "Print the index file in memory")},
    {C::Print, 3, QT_TRANSLATE_NOOP("quorvel::StringTable", "Print an item from the index file")},
    {C::Find, 2,
     QT_TRANSLATE_NOOP("quorvel::StringTable", "Find item in index file based on Recipe")},
    {C::Find, 3,
     QT_TRANSLATE_NOOP("quorvel::StringTable", "Find item in index file based on Category")},
    {C::Find, 4,
     QT_TRANSLATE_NOOP("quorvel::StringTable", "Find item in index file based on Source")},
    {C::Read, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Read")},
    {C::Write, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Write")},
    {C::View, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "View")},
    {C::Print, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Print")},
    {C::Size, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Size")},
    {C::Klear, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Klear")},
    {C::Input, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Input")},
    {C::Modify, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Modify")},
    {C::Find, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Find")},
    {C::Sort, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Sort")},
    {C::Utilities, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Utilities")},
    {C::Dos, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "DOS")},
    {C::About, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "About")},
    {C::HelpContents, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Help")},
    {C::Quit, Tip, QT_TRANSLATE_NOOP("quorvel::StringTable", "Exit")},
};

// The buffers the texts were loaded into held 48 and 20 characters, NUL included.
constexpr int MenuHelpLength = 47;
constexpr int TipLength = 19;

// The command and position a string number stands for: a menu item's number, or a
// toolbar button's number less 100.
std::optional<std::pair<Command, int>> placeOf(int number) {
    for (const CommandRow& row : commandRows()) {
        for (std::size_t i = 0; i < row.menuIds.size(); ++i)
            if (row.menuIds[i] == number) return std::pair{row.command, row.popup ? int(i) + 2 : 0};
        if (row.toolbarId != 0 && row.toolbarId - 100 == number) return std::pair{row.command, Tip};
    }
    return std::nullopt;
}

}  // namespace

QString stringResource(int number) {
    const std::optional<std::pair<Command, int>> place = placeOf(number);
    if (!place) return {};
    const auto found =
        std::find_if(std::begin(Strings), std::end(Strings), [&](const StringEntry& e) {
            return e.command == place->first && e.position == place->second;
        });
    if (found == std::end(Strings)) return {};
    return QCoreApplication::translate("quorvel::StringTable", found->text);
}

QString menuHelpText(int command) {
    // The cut counts characters as stored, so the "&&" of string 6 counts as two.
    return stringResource(command).left(MenuHelpLength);
}

QString toolbarTipText(int buttonCommand) {
    // Button 905 gets string 805, "Klear". Numbers outside 900 to 914 are not refused: 300 would
    // give string 200, cut to "View the index file".
    return stringResource(buttonCommand - 100).left(TipLength);
}

}  // namespace quorvel
