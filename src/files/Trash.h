// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's trash, as desktops on this system share it: a trash folder holds files/
// and info/, and for every file in files/ an info file tells where it came from and when
// it went. The home trash takes the files of its own volume; another volume has its trash
// at its top (.Trash/UID, or .Trash-UID).

#include <QString>

#include "core/Outcome.h"

namespace quorvel {

class OpenFolder;

// Whether the files of this folder have a trash (it may still turn out unusable).
bool folderHasTrash(const QString& folder);

// Where the files of this folder go when its volume is not the home's: that volume's own
// trash, so deleting them frees no space there; empty for the home trash or none.
QString trashOnOtherVolume(const QString& folder);

// Moves the file into its trash whole: the info file is written and synced first, then
// the file is moved in one rename. When the trash cannot take it so, the file stays where
// it is, nothing is left in the trash, and the outcome says why.
// The trash refuses a trash folder that is a link (but for the home trash, a link to a
// folder of the user's own on the file's volume), that is not the user's own, that others
// may write, and a shared .Trash without the sticky bit. Missing folders of the home trash
// are made, for the user alone. A name too long to be noted is cut short in the trash; the
// note keeps it whole.
Outcome trashFile(const QString& path);
// The file of that name in the open folder.
Outcome trashFile(const OpenFolder& folder, const QString& name);

}  // namespace quorvel
