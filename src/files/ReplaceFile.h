// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program puts a file in place: the new content is written under a
// temporary name in the same folder, synced, and then renamed over the name, so that at
// every moment the name holds the old file or the whole new one. What the name held is
// replaced as a directory entry: a symbolic link there is replaced as a link, never
// written through (a caller that means the link's file says so), and a dangling link never
// creates a file where it points.

#include <QIODevice>
#include <QString>
#include <ctime>
#include <functional>
#include <optional>

#include "core/Outcome.h"
#include "files/SaveGuards.h"

namespace quorvel {

class OpenFolder;

// Writes the new content into file; a failure says why not all of it went in.
using FileWriter = std::function<Outcome(QIODevice& file)>;

struct Replacement {
    // True: a name that is a symbolic link to a file stands for that file, which is
    // replaced in its own folder (the link stays). False: the name itself is replaced.
    bool throughLink = false;
    // False: an existing entry of that name is left alone and the replacement fails.
    bool overwrite = true;
    // The owner, group and mode the new file gets. Nothing: those of the regular file it
    // replaces, or for a new name (or a link replaced) the saver's own with newMode.
    std::optional<FileOwnership> ownership;
    // The mode of a new file; nothing means the mode files are made with here (the umask).
    std::optional<unsigned> newMode;
    // The modification time the new file gets; nothing means now.
    std::optional<timespec> modified;
    // False: the content and the rename reach the system, not yet the disk, so the name
    // holds the old or the whole new file for any program that ends, at once; the caller
    // syncs it afterwards (syncFileAndFolder) for a power cut.
    bool sync = true;
    // The last look, once the new file is written whole and just before it takes the
    // name: a failure (the file there changed since it was read, say) abandons the
    // replacement, and the name keeps what it holds.
    std::function<Outcome()> lastLook;
};

// Where the new file cannot get the owner, group and mode it is to have, nothing is
// replaced and the outcome says why. On any failure the name keeps
// what it held and the temporary file is gone.
Outcome replaceFile(const QString& path, const FileWriter& write, const Replacement& how);

// The same for the file of that name in an open folder: the temporary file, the rename and
// the sync all go through the folder's descriptor, so that its path taken over by a link
// or by another folder changes nothing. The name itself is replaced (throughLink aside); a
// name that is not one of the folder's own (a separator, "." or "..") is refused.
Outcome replaceFile(const OpenFolder& folder, const QString& name, const FileWriter& write,
                    const Replacement& how);

// Puts what an unsynced replacement wrote on the disk: the file, then its folder's entry.
Outcome syncFileAndFolder(const QString& path);

// The temporary names a replacement uses, after the name it replaces: NAME.~ and eight hex
// digits. A killed replacement leaves such a file, which the next one of NAME removes.
QString temporaryNamePattern();
QString temporaryNameFor(const QString& path);
void removeReplacementLeftovers(const QString& path);

// All of from into to; BrokeOff or CannotWrite with the reason (a full disk named as such)
// when a read or a write fails.
Outcome copyContent(QIODevice& from, QIODevice& to);

}  // namespace quorvel
