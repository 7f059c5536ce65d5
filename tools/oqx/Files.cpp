// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Files.h"

#include "core/IndexFile.h"
#include "core/ReadOutcome.h"
#include "files/IndexFileOnDisk.h"
#include "oqx/Input.h"

namespace quorvel::oqx {

Expected<QByteArray> readCapped(const QString& path, qint64 maxBytes) {
    // As an index file is opened: a pipe or device in its place does not block.
    const OpenedIndexFile opened = openInput(path);
    if (!opened.device)
        return Outcome::failed(opened.outcome.failure(), readFailureReason(opened.outcome));
    QIODevice& file = *opened.device;
    QByteArray bytes;
    char chunk[64 * 1024];
    while (bytes.size() <= maxBytes) {  // one more byte tells a file too large
        const qint64 want = std::min<qint64>(qint64(sizeof chunk), maxBytes + 1 - bytes.size());
        const qint64 got = file.read(chunk, want);
        if (got == 0) break;
        if (got < 0) {
            const Outcome broke = Outcome::failed(Failure::BrokeOff, file.errorString());
            return Outcome::failed(Failure::BrokeOff, readFailureReason(broke));
        }
        bytes.append(chunk, got);
    }
    if (bytes.size() > maxBytes)
        return Outcome::failed(Failure::Refused, QStringLiteral("larger than ") %
                                                     QString::number(maxBytes / (1024 * 1024)) %
                                                     QStringLiteral(" MiB"));
    return bytes;
}

}  // namespace quorvel::oqx
