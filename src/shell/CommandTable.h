// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which command a menu item, toolbar button or typed character stands for. All three
// share one number space and one table; nothing tells them apart.

#include <optional>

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
    FreeSpace,
    CopyFiles,
    KillFiles,
    RenameFile,
    MakeFolder,
    ChangeDirectory,
    HelpContents,
    HelpOnHelp,
    About,
    Dos,
    LoadAscii,
};

struct CommandEntry {
    Command command;
    int choice = 0;  // the popup position a menu variant stands for; 0: ask with the popup
};

std::optional<CommandEntry> lookupCommand(int commandId);

}  // namespace quorvel
