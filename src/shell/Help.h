// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/App.h"

namespace quorvel {

inline constexpr char HelpFileName[] = "QUORVEL.HLP";

// Opens the help file of the current directory, or else the installed one, at its contents
// (true) or the page on using help (false); says so when neither is there.
void showHelp(App& app, bool contents);

}  // namespace quorvel
