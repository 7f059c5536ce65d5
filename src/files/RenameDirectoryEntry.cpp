// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RenameDirectoryEntry.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel {

// Without replace, linkat and unlinkat are used only after EINVAL or ENOSYS, which mean
// RENAME_NOREPLACE is not supported; other errors, such as EEXIST for a taken name, are returned
// at once.
int renameDirectoryEntry(int fromFolder, const char* from, int toFolder, const char* to,
                         bool replace) {
    if (replace) return ::renameat(fromFolder, from, toFolder, to) == 0 ? 0 : errno;
    if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::linkat(fromFolder, from, toFolder, to, 0) != 0) return errno;
    if (::unlinkat(fromFolder, from, 0) != 0) {
        // Kept before the undo, which may set errno itself.
        const int error = errno;
        ::unlinkat(toFolder, to, 0);
        return error;
    }
    return 0;
}

}  // namespace quorvel
