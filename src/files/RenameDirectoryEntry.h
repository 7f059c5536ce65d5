// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a name is moved: the safe replacement, the file operations and the recovery
// copy all rename through it.

namespace quorvel {

// Gives the entry `from` (in the folder fromFolder) the name `to` (in toFolder); AT_FDCWD
// takes a name as a path. With replace, over what is there; without, only into a free name.
// Where the file system cannot rename without replacing, a hard link (which cannot replace
// either) and the old name's removal do it, and if the old name cannot be removed the new
// one goes again: a failure leaves both names as they were. Returns 0, or the errno.
int renameDirectoryEntry(int fromFolder, const char* from, int toFolder, const char* to,
                         bool replace);

}  // namespace quorvel
