// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Free Space: asks for a volume and shows its free space in the status line.

#include "commands/App.h"

namespace quorvel {

// freeSpaceDrive is the volume offered (its root path), kept from one run to the next;
// empty means the volume the program started on. A cancelled dialog leaves it as it was.
void freeSpace(App& app, QString& freeSpaceDrive);

}  // namespace quorvel
