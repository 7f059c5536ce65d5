// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations behind the utility dialogs. Each returns its outcome, with the
// system's words when it failed, and leaves nothing half done: no partial copy at the
// target, no source removed unless it is still the file that was copied and the copy is
// whole, nothing replaced unless asked. Names are handled as the bytes the system holds
// (NativePath), and a name that is a symbolic link is replaced as a name.

#include <QString>
#include <functional>

#include "core/Outcome.h"

namespace quorvel {

class OpenFolder;

// Copies source to target through a temporary file that takes the target's name only
// once the whole content is written. A new file gets the source's permissions; a file it
// replaces keeps its owner, group and mode (or nothing is replaced). The modification time
// goes along. replace=false never replaces an existing target.
Outcome copyFile(const QString& source, const QString& target, bool replace);

// Renames within one volume. replace=false never replaces an existing target. Across
// volumes it fails as OtherVolume.
Outcome renameEntry(const QString& source, const QString& target, bool replace);

// A rename where it can be one; across volumes a copy, and the source is removed only
// when it is still the file that was copied (device, inode, size and time) and its content
// and the copy's are the same. When it cannot be compared, both are kept and the reason
// says what happened. afterCopy, when given, runs once the copy is in place and before the
// source is looked at again.
Outcome moveFile(const QString& source, const QString& target, bool replace,
                 const std::function<void()>& afterCopy = {});

Outcome deleteFile(const QString& path);

// The same, for the file of that name in an open folder: a copy or a move puts it under
// that name in the open folder to (the temporary file of the copy too), a rename gives it
// a new name in its own folder.
Outcome copyFile(const OpenFolder& from, const QString& name, const OpenFolder& to, bool replace);
Outcome renameEntry(const OpenFolder& folder, const QString& name, const QString& newName,
                    bool replace);
Outcome moveFile(const OpenFolder& from, const QString& name, const OpenFolder& to, bool replace,
                 const std::function<void()>& afterCopy = {});
Outcome deleteFile(const OpenFolder& folder, const QString& name);

// Creates the folder and any missing parents; refuses a path that exists.
Outcome makeFolders(const QString& path);

// Whether a new name for a file in its folder can be used; Refused says why not.
Outcome checkNewName(const QString& name);

// The folder as the dialogs return it: absolute, native separators, ending with one.
QString asFolder(const QString& path);

// An entry of that name exists (a dangling symbolic link too).
bool entryExists(const QString& path);
bool entryExists(const OpenFolder& folder, const QString& name);

// The same file reached by two paths (or names).
bool sameFile(const QString& a, const QString& b);
bool sameFile(const OpenFolder& a, const QString& name, const OpenFolder& b);
bool sameFileIn(const OpenFolder& folder, const QString& a, const QString& b);

}  // namespace quorvel
