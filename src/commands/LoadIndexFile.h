// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads an index file into the store, checks it and reports the outcome.

#include "commands/App.h"
#include "core/IndexFile.h"

namespace quorvel {

enum class LoadMode {
    MessageBox,  // at start-up, before the status line exists
    StatusLine,
};

// Reads the file at path into the store; once its items are held, it is the file in
// hand. Runs under the error guard: a file that cannot be opened or read (anything but a
// regular file is refused) ends in the error report and leaves the store empty and no
// file in hand, as an empty or corrupted file does.
void loadIndexFile(App& app, LoadMode mode, QString path);

}  // namespace quorvel
