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

// What the notice adds when the read stopped before the end of the file (the store was
// full, or a last line had no line end), so that the lines not read are not lost unseen:
// " 5 lines not read!", short enough for the status line after the count. more: the
// count of lines stopped at its limit.
QString linesNotReadText(qint64 notRead, bool more);

}  // namespace quorvel
