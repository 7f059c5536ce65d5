// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a save keeps of the file it replaces, and what it tidies up beside it.

#include <QString>
#include <optional>

#include "core/Outcome.h"

namespace quorvel {

struct FileOwnership {
    unsigned owner = 0;
    unsigned group = 0;
    unsigned mode = 0;  // the permission bits, with set-user, set-group and sticky
};

// The ownership of the file at path (a symbolic link is followed); nothing when there is
// no file.
std::optional<FileOwnership> ownershipOf(const QString& path);

// Gives the new file, open as fd, the old file's owner, group and permission bits. Only
// its owner or root can hand a file to someone else; when that is not possible the
// replacement would lock the owner out, and the outcome says so.
Outcome keepOwnership(int fd, const FileOwnership& old);

bool onReadOnlyFileSystem(const QString& path);

// Refused when there is a file at path (a symbolic link is followed) that the user may not
// write: a rename would replace it, since that needs only the folder, but a write-protected
// file is meant to stay as it is.
Outcome refuseWriteProtected(const QString& path);

}  // namespace quorvel
