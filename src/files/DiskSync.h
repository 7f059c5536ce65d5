// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The call that puts what was written to a file or a folder on the disk. The files layer
// syncs through syncToDisk only, so that a test can see what was synced and in which order
// (a sync leaves no trace a test could see otherwise); the program never replaces it.

namespace quorvel {

using DiskSyncCall = int (*)(int fd);

// fsync(fd) through the call in place: 0, or -1 with errno set.
int syncToDisk(int fd);

// Puts call in the place of fsync (nullptr: fsync again); returns the call it replaces.
DiskSyncCall replaceDiskSync(DiskSyncCall call);

}  // namespace quorvel
