// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's trash, as desktops on this system share it: a trash folder holds files/
// and info/, and for every file in files/ an info file tells where it came from and when
// it went. The home trash takes the files of its own volume; another volume has its trash
// at its top (.Trash/UID, or .Trash-UID).

#include <QString>

#include "core/Outcome.h"

namespace quorvel {

// Whether the files of this folder have a trash (it may still turn out unusable).
bool folderHasTrash(const QString& folder);

// Where the files of this folder go when its volume is not the home's: that volume's own
// trash, so deleting them frees no space there; empty for the home trash or none.
QString trashOnOtherVolume(const QString& folder);

// Moves the file into its trash whole: the info file is written and synced first, then
// the file is moved in one rename. When the trash cannot take it so, the file stays where
// it is, nothing is left in the trash, and the outcome says why.
Outcome trashFile(const QString& path);

}  // namespace quorvel
