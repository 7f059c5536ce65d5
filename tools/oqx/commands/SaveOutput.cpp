// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/commands/SaveOutput.h"

#include <QFileInfo>

#include "core/IndexFile.h"
#include "files/IndexFileOnDisk.h"
#include "files/SaveGuards.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"

namespace quorvel::oqx {

bool sameFile(const QString& path, const QString& otherPath) {
    const FileIdentity one = FileIdentity::of(path);
    const FileIdentity other = FileIdentity::of(otherPath);
    if (!one.exists || !other.exists) return false;
    if (one.device == other.device && one.inode == other.inode) return true;
    return QFileInfo(path).canonicalFilePath() == QFileInfo(otherPath).canonicalFilePath();
}

QString changedSinceRead() {
    return QStringLiteral("changed since it was read; left as it is");
}

std::optional<int> saveOutput(const QString& path, const FileWriter& write, QIODevice& err,
                              const FileIdentity* read) {
    if (const Outcome refused = refuseWriteProtected(path); !refused) {
        writeMessage(err, fileMessage(path, QStringLiteral("write-protected; left as it is")));
        return ExitRejected;
    }
    bool changed = false;
    const auto lastLook = [&] {
        if (!read || !changedSince(*read, FileIdentity::of(path))) return Outcome();
        changed = true;
        return Outcome::failed(Failure::Refused, changedSinceRead());
    };
    const Outcome saved = saveFileSafely(path, write, lastLook);
    if (saved) return std::nullopt;
    if (changed) {
        writeMessage(err, fileMessage(path, changedSinceRead()));
        return ExitRejected;
    }
    writeMessage(err, cannotWrite(path, saved));
    return ExitFailure;
}

std::optional<int> saveOutput(const QString& path, const IndexStore& store, QIODevice& err,
                              const FileIdentity* read) {
    return saveOutput(
        path, [&](QIODevice& file) { return writeIndex(file, store); }, err, read);
}

}  // namespace quorvel::oqx
