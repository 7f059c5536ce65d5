/*
 * Reads and writes whole files, reporting a failure as a text in error and leaving error untouched
 * on success.
 */
#include "OqxFiles.h"

#include <QFile>
#include <QSaveFile>

namespace quorvel::oqx {

using namespace Qt::StringLiterals;

std::optional<QByteArray> readCapped(const QString& path, qint64 maxBytes, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.read(maxBytes + 1);  // one more byte tells a file too large
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        error = u"larger than "_s % QString::number(maxBytes / (1024 * 1024)) % u" MiB"_s;
        return std::nullopt;
    }
    return bytes;
}

bool saveBytes(const QString& path, const QByteArray& bytes, QString& error) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in the place of path only at commit, so a
    // failed or short write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace quorvel::oqx
