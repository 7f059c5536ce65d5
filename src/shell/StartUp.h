// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's entry and exit.

#include <functional>

#include "commands/App.h"

namespace quorvel {

// Start-up in its fixed order, up to the main window: mouse check, sizes, date text, the
// store, the about box, the default index file, or indexFile (an absolute path) when one
// was given on the command line. createMainWindow builds the window, its menu, timer and
// toolbar and paints it. False when the user ends the program at the mouse warning.
bool startUp(App& app, int screenHeight, const std::function<void()>& createMainWindow,
             const QString& indexFile = {});

// Every way of quitting comes here: asks when needed, then releases everything, restores
// the start directory and ends the program; otherwise flashes the caption and returns.
void confirmQuit(App& app, bool confirm);

void aboutBox(App& app);

}  // namespace quorvel
