// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/FormatSize.h"

#include <QDir>

namespace quorvel {

// Shortens byte counts and root paths for messages.
QString formatSize(qint64 bytes) {
    const qint64 kilobytes = bytes / 1024;
    // 3000 K reads "3000K", but 3001 K reads "2M", since 3001 / 1024 truncates.
    if (kilobytes >= 3001) return QString::number(kilobytes / 1024) + u'M';
    return QString::number(kilobytes) + u'K';
}

QString driveName(const QString& root) {
    QString name = root;
    // The separator goes first, so that "C:\" is down to "C:" for the next test.
    if (name.size() > 1 && (name.endsWith(u'/') || name.endsWith(QDir::separator()))) name.chop(1);
    if (name.size() == 2 && name.endsWith(u':')) name.chop(1);  // a drive letter
    return name;
}

}  // namespace quorvel
