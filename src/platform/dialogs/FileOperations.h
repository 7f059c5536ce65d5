// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations behind the utility dialogs. Each returns the system's reason when it
// failed (empty when it worked) and leaves nothing half done: no partial copy at the
// target, no source removed before its copy was checked, nothing replaced unless asked.

#include <QString>

namespace quorvel {

// Copies source over target through a temporary file that replaces target only once the
// whole content is written; permissions and modification time go along.
QString copyFile(const QString& source, const QString& target);

// Renames within one volume. replace=false never replaces an existing target.
// crossVolume is set when the two paths lie on different volumes.
QString renameEntry(const QString& source, const QString& target, bool replace,
                    bool* crossVolume = nullptr);

// A rename where it can be one; across volumes a copy compared byte for byte with the
// source before the source is removed.
QString moveFile(const QString& source, const QString& target, bool replace);

// Whether a file of this folder would go to a trash (the desktop's trash on its volume).
bool folderHasTrash(const QString& folder);
// Into the trash, or removed for good.
QString trashFile(const QString& path);
QString deleteFile(const QString& path);

// Creates the folder and any missing parents; refuses a path that exists.
QString makeFolders(const QString& path);

// Why a new name for a file in its folder cannot be used, or empty when it can.
QString newNameProblem(const QString& name);

// The folder as the dialogs return it: absolute, native separators, ending with one.
QString asFolder(const QString& path);

// The same file reached by two paths.
bool sameFile(const QString& a, const QString& b);

}  // namespace quorvel
