// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/commands/SaveOutput.h"

#include <unistd.h>

#include "core/IndexFile.h"
#include "files/Backup.h"
#include "files/IndexFileOnDisk.h"
#include "files/NativePath.h"
#include "files/SaveGuards.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"

namespace quorvel::oqx {

bool sameFile(const QString& path, const QString& otherPath) {
    const std::optional<FileKey> one = fileKeyOf(path);
    return one && one == fileKeyOf(otherPath);
}

QString changedSinceRead() {
    return QStringLiteral("changed since it was read; left as it is");
}

std::optional<int> saveOutput(const QString& path, const FileWriter& write, QIODevice& err,
                              const FileIdentity* read, const QString& backupPath) {
    if (const Outcome refused = refuseWriteProtected(path); !refused) {
        writeMessage(err, fileMessage(path, QStringLiteral("write-protected; left as it is")));
        return ExitRejected;
    }
    bool changed = false;
    Outcome backup;
    const auto unchanged = [&] {
        changed = read && changedSince(*read, FileIdentity::of(path));
        return changed ? Outcome::failed(Failure::Refused, changedSinceRead()) : Outcome();
    };
    // Looked at again after the backup, so that the moment between the last look and the
    // rename is as short as it can be.
    const auto lastLook = [&] {
        if (Outcome looked = unchanged(); !looked || backupPath.isEmpty()) return looked;
        if (backup = keepBackup(path, backupPath); !backup) return backup;
        return unchanged();
    };
    const Outcome saved = saveFileSafely(path, write, lastLook);
    if (saved) return std::nullopt;
    if (changed) {
        writeMessage(err, fileMessage(path, changedSinceRead()));
        return ExitRejected;
    }
    if (!backup) {
        writeMessage(
            err, fileMessage(path, QStringLiteral("the backup ") % visibleText(backupPath) %
                                       QStringLiteral(" could not be made: ") % backup.words()));
        return ExitFailure;
    }
    if (!backupPath.isEmpty()) {
        // Kept, but the new file did not take the name: the backup would only be a second
        // name of the file, which a run again would take for one of its files.
        const FileIdentity kept = FileIdentity::of(backupPath);
        const FileIdentity file = FileIdentity::of(path);
        if (kept.exists && kept.device == file.device && kept.inode == file.inode)
            ::unlink(encodeNativePath(backupPath).constData());
    }
    writeMessage(err, cannotWrite(path, saved));
    return ExitFailure;
}

std::optional<int> saveOutput(const QString& path, const IndexStore& store, QIODevice& err,
                              const FileIdentity* read, const QString& backupPath) {
    return saveOutput(
        path, [&](QIODevice& file) { return writeIndex(file, store); }, err, read, backupPath);
}

}  // namespace quorvel::oqx
