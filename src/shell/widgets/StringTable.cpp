// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/StringTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace quorvel {
namespace {

struct StringEntry {
    int number;
    const char* text;  // in English
};

// Sorted by number. There is deliberately no entry 34 ("<&L>oad ASCII"), and 21 to 23 carry
// the texts they have always had, which do not follow the order of the Utilities menu.
constexpr StringEntry Strings[] = {
    {1, QT_TRANSLATE_NOOP("quorvel::StringTable", "Read in a new index file")},
    {2, QT_TRANSLATE_NOOP("quorvel::StringTable", "Write index file to disk")},
    {5, QT_TRANSLATE_NOOP("quorvel::StringTable", "Size of the index file in memory")},
    {6, QT_TRANSLATE_NOOP("quorvel::StringTable", "Clear memory && reset file to zero")},
    {7, QT_TRANSLATE_NOOP("quorvel::StringTable", "Exit/Quit/Alt+F4")},
    {10, QT_TRANSLATE_NOOP("quorvel::StringTable", "Enter a new recipe item")},
    {20, QT_TRANSLATE_NOOP("quorvel::StringTable", "Free space on a disk or drive")},
    {21, QT_TRANSLATE_NOOP("quorvel::StringTable", "Rename a file")},
    {22, QT_TRANSLATE_NOOP("quorvel::StringTable", "Copy/Move file(s)")},
    {23, QT_TRANSLATE_NOOP("quorvel::StringTable", "Erase file(s)")},
    {24, QT_TRANSLATE_NOOP("quorvel::StringTable", "Create a folder")},
    {25, QT_TRANSLATE_NOOP("quorvel::StringTable", "Directory [Change]")},
    {30, QT_TRANSLATE_NOOP("quorvel::StringTable", "Help on contents")},
    {31, QT_TRANSLATE_NOOP("quorvel::StringTable", "Help on Help")},
    {32, QT_TRANSLATE_NOOP("quorvel::StringTable", "Credit info")},
    {33, QT_TRANSLATE_NOOP("quorvel::StringTable", "DOS command line")},
    {200, QT_TRANSLATE_NOOP("quorvel::StringTable", "View the index file in memory")},
    {201, QT_TRANSLATE_NOOP("quorvel::StringTable", "View an item from the index file")},
    {210, QT_TRANSLATE_NOOP("quorvel::StringTable", "Sort index file based on Recipe")},
    {211, QT_TRANSLATE_NOOP("quorvel::StringTable", "Sort index file based on Category")},
    {212, QT_TRANSLATE_NOOP("quorvel::StringTable", "Sort index file based on Source")},
    {220, QT_TRANSLATE_NOOP("quorvel::StringTable", "Modify index file searching on Recipe")},
    {221, QT_TRANSLATE_NOOP("quorvel::StringTable", "Modify index file searching on Category")},
    {222, QT_TRANSLATE_NOOP("quorvel::StringTable", "Modify index file searching on Source")},
    {230, QT_TRANSLATE_NOOP("quorvel::StringTable", "Print the index file in memory")},
    {231, QT_TRANSLATE_NOOP("quorvel::StringTable", "Print an item from the index file")},
    {240, QT_TRANSLATE_NOOP("quorvel::StringTable", "Find item in index file based on Recipe")},
    {241, QT_TRANSLATE_NOOP("quorvel::StringTable", "Find item in index file based on Category")},
    {242, QT_TRANSLATE_NOOP("quorvel::StringTable", "Find item in index file based on Source")},
    {800, QT_TRANSLATE_NOOP("quorvel::StringTable", "Read")},
    {801, QT_TRANSLATE_NOOP("quorvel::StringTable", "Write")},
    {802, QT_TRANSLATE_NOOP("quorvel::StringTable", "View")},
    {803, QT_TRANSLATE_NOOP("quorvel::StringTable", "Print")},
    {804, QT_TRANSLATE_NOOP("quorvel::StringTable", "Size")},
    {805, QT_TRANSLATE_NOOP("quorvel::StringTable", "Klear")},
    {806, QT_TRANSLATE_NOOP("quorvel::StringTable", "Input")},
    {807, QT_TRANSLATE_NOOP("quorvel::StringTable", "Modify")},
    {808, QT_TRANSLATE_NOOP("quorvel::StringTable", "Find")},
    {809, QT_TRANSLATE_NOOP("quorvel::StringTable", "Sort")},
    {810, QT_TRANSLATE_NOOP("quorvel::StringTable", "Utilities")},
    {811, QT_TRANSLATE_NOOP("quorvel::StringTable", "DOS")},
    {812, QT_TRANSLATE_NOOP("quorvel::StringTable", "About")},
    {813, QT_TRANSLATE_NOOP("quorvel::StringTable", "Help")},
    {814, QT_TRANSLATE_NOOP("quorvel::StringTable", "Exit")},
};

// The buffers the texts were loaded into held 48 and 20 characters, NUL included.
constexpr int MenuHelpLength = 47;
constexpr int TipLength = 19;

}  // namespace

QString stringResource(int number) {
    const auto found = std::lower_bound(std::begin(Strings), std::end(Strings), number,
                                        [](const StringEntry& e, int n) { return e.number < n; });
    if (found == std::end(Strings) || found->number != number) return {};
    return QCoreApplication::translate("quorvel::StringTable", found->text);
}

QString menuHelpText(int command) {
    return stringResource(command).left(MenuHelpLength);
}

QString toolbarTipText(int buttonCommand) {
    return stringResource(buttonCommand - 100).left(TipLength);
}

}  // namespace quorvel
