// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file utilities share: where their dialogs open, and the scheme of Copy, Kill,
// Rename and Make folder.

#include "commands/App.h"

namespace quorvel {

// The screen y at which the library's dialogs open: just below the toolbar.
int utilityDialogY(const App& app);

using FileUtilityDialog = void (Velkit::*)(const QString& directory, int width, int y);

// WAVE_1, the title in black while the dialog runs in the start directory, then a
// cleared status line, whatever the user did there.
void runFileUtility(App& app, const QString& title, FileUtilityDialog dialog);

}  // namespace quorvel
