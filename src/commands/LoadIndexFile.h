// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the current index file into the store, checks it and reports the outcome.

#include "commands/App.h"
#include "core/IndexFile.h"

namespace quorvel {

enum class LoadMode {
    MessageBox,  // at start-up, before the status line exists
    StatusLine,
};

// Runs under the error guard: a file that cannot be opened or read ends in the error
// report and leaves the store empty.
void loadIndexFile(App& app, LoadMode mode);

// Reads the current file into the store, refusing anything but a regular file; fails with
// the error report's number and words, leaving the store empty and no file current.
void readIntoStore(App& app);

}  // namespace quorvel
