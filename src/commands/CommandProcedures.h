// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command procedures the dispatcher leads to that live in other subsystems (item
// entry and view, modify, find, sort, the index viewer, printing, the file utilities).
// Each subsystem installs its procedure here when the program is put together; one that
// is not installed does nothing.

#include <functional>

#include "core/IndexItem.h"

namespace quorvel {

struct CommandProcedures {
    std::function<void()> viewIndex;
    std::function<void()> viewItem;
    std::function<void()> printIndex;
    std::function<void()> printItems;
    std::function<void()> enterItem;
    std::function<void(FieldKind)> modify;
    std::function<void(FieldKind)> find;
    std::function<void(FieldKind)> sort;
    std::function<void()> freeSpace;
    std::function<void()> copyFiles;
    std::function<void()> killFiles;
    std::function<void()> renameFile;
    std::function<void()> makeFolder;
    std::function<void()> changeDirectory;
};

}  // namespace quorvel
