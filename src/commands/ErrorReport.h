// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error guard of the file commands: a failure inside a guarded procedure abandons the
// rest of it, shows the error report and returns normally. No error travels further.

#include <QString>
#include <functional>

#include "commands/App.h"

namespace quorvel {

enum class ErrorNumber {
    CannotOpen = 53,    // a file that is missing or may not be read
    CannotRead = 57,    // reading broke off
    NotAFile = 58,      // a directory, pipe or device where a file was expected
    CannotWrite = 61,   // writing or replacing the file failed
    CannotBackUp = 62,  // the backup could not be made
    OutOfMemory = 7,
};

struct CommandFailure {
    ErrorNumber number;
    QString description;  // one line, names the file and what went wrong
};

// Abandons the running guarded procedure.
[[noreturn]] void fail(ErrorNumber number, const QString& description);

// Runs the procedure; a failure inside it ends in the error report.
void runGuarded(App& app, const std::function<void()>& procedure);

// Redraw, arrow cursor, WAVE_2, the notice "Error #n/description"; then the current file
// name is emptied and the file dialogs start where the last one was.
void reportError(App& app, const CommandFailure& failure);

}  // namespace quorvel
