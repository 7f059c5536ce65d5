// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Files.h"

#include "core/IndexFile.h"
#include "core/ReadOutcome.h"
#include "files/IndexFileOnDisk.h"

namespace quorvel::oqx {

std::optional<QByteArray> readCapped(const QString& path, qint64 maxBytes, QString& error) {
    // As an index file is opened: a pipe or device in its place does not block.
    const OpenedIndexFile opened = openIndexFile(path);
    if (!opened.device) {
        error = readFailureReason(opened.outcome);
        return std::nullopt;
    }
    QIODevice& file = *opened.device;
    QByteArray bytes;
    char chunk[64 * 1024];
    while (bytes.size() <= maxBytes) {  // one more byte tells a file too large
        const qint64 got = file.read(chunk, qint64(sizeof chunk));
        if (got == 0) break;
        if (got < 0) {
            error = readFailureReason(Outcome::failed(Failure::BrokeOff, file.errorString()));
            return std::nullopt;
        }
        bytes.append(chunk, got);
    }
    if (bytes.size() > maxBytes) {
        error = QStringLiteral("larger than ") % QString::number(maxBytes / (1024 * 1024)) %
                QStringLiteral(" MiB");
        return std::nullopt;
    }
    return bytes;
}

bool saveBytes(const QString& path, const QByteArray& bytes, QString& error) {
    const Outcome saved =
        saveFileSafely(path, [&](QIODevice& file) { return writeBytes(file, bytes); });
    error = saved.words();
    return bool(saved);
}

}  // namespace quorvel::oqx
