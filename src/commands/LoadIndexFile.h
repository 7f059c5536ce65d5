#pragma once
// Reads the current index file into the store, checks it and reports the outcome.

#include "App.h"

namespace quorvel {

enum class LoadMode {
    MessageBox,  // at start-up, before the status line exists
    StatusLine,
};

// Runs under the error guard: a file that cannot be opened or read ends in the error
// report and leaves the store empty.
void loadIndexFile(App& app, LoadMode mode);

// Opens the file at path for reading, refusing anything but a regular file; fails with
// the error report's number and words.
void readIntoStore(const QString& path, IndexStore& store);

}  // namespace quorvel
