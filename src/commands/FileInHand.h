// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index file in hand: the name and folder the last file dialog gave, the file the
// items came from (or went to), what that file was when read, whether all of it was read,
// and the recovery copy that holds changes not yet written. One value, changed only by
// the transitions below, each called from one place in the program: a command that fails
// part way leaves it as it was.

#include <QString>

#include "files/FileIdentity.h"

namespace quorvel {

class FileInHand {
public:
    // The name as chosen (or the default), shown in the messages; empty after a file
    // dialog left without a name, or an error report.
    const QString& name() const { return name_; }
    // The folder the last file dialog returned or a file utility was handed, with a
    // separator.
    const QString& folder() const { return folder_; }
    // The file the items were read from or written to; empty: none is held.
    const QString& path() const { return path_; }
    // That file as it was when the items were read from it or written to it; nothing
    // (exists false) when unknown.
    const FileIdentity& identity() const { return identity_; }
    // False when the read stopped before the end of the file: writing over it loses the
    // rest.
    bool readWhole() const { return readWhole_; }
    // The recovery copy of the unsaved changes; empty when there is none.
    const QString& recoveryName() const { return recoveryName_; }

    // Start-up: the default file in the start folder, not read yet.
    void begin(const QString& startFolder, const QString& defaultName);
    // Start-up with a file named on the command line (an absolute path), not read yet.
    void namedAtStart(const QString& path);
    // A file dialog of Read or Write returned folder and name (empty: nothing chosen). The
    // file held stays until a read or a write completes.
    void chosen(const QString& folder, const QString& name);
    // A file utility opens in folder.
    void handedToUtility(const QString& folder);
    // A read completed and its items are held: the file and what it was, together.
    void read(const QString& path, const FileIdentity& identity, bool whole);
    // Write put the items in place at path, which now is as identity says.
    void written(const QString& path, const FileIdentity& identity);
    // No file is held: Klear, or a read that found nothing to keep.
    void forgotten();
    // The error report: the name given goes; the file held stays.
    void nameDropped();
    // The changes of a recovery copy were restored: they came from path (empty: a new
    // index) when it was as identity says, and the copy stays theirs.
    void restored(const QString& path, const FileIdentity& identity, const QString& recoveryName);
    // The unsaved changes are kept in the recovery copy of that name, or no longer.
    void recoveryKept(const QString& recoveryName);
    void recoveryDropped();

private:
    QString name_;
    QString folder_;
    QString path_;
    FileIdentity identity_;
    bool readWhole_ = true;
    QString recoveryName_;
};

}  // namespace quorvel
