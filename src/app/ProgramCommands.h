// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program put together: every subsystem installs its procedures in the command table.

#include <QStringList>

#include "commands/App.h"

namespace quorvel {

// Installs every command's procedures; returns the commands still without one (the
// program must not start then).
QStringList installProgramCommands(App& app);

}  // namespace quorvel
