// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Backup.h"

#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "core/SaveGuards.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {
fs::path nativePath(const QString& path) {
    return fs::path(QFile::encodeName(path).constData());
}
}  // namespace

QString backupNameFor(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name + QLatin1Char('.') : name.left(dot + 1)) + QStringLiteral("bak");
}

QString keepBackup(const QString& path, const QString& backupPath) {
    const fs::path source = nativePath(path);
    const fs::path target = nativePath(backupPath);
    // A private name beside the backup, moved over it at the end.
    const fs::path staged = nativePath(backupPath + QStringLiteral(".~") +
                                       QString::number(QRandomGenerator::global()->generate(), 16));

    // A backup killed between staging and renaming left a complete copy; it goes now.
    removeLeftovers(backupPath, QStringLiteral("\\.~[0-9a-f]{1,8}"));

    std::error_code ec;
    // A link to a symbolic link would follow the file's new content; such a file is copied.
    if (fs::is_symlink(source, ec) || ec)
        ec = std::make_error_code(std::errc::operation_not_supported);
    else
        fs::create_hard_link(source, staged, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(source, staged, ec);
        if (ec) return QString::fromStdString(ec.message());
        // A copy belongs to whoever made it; where allowed, it goes back to the owner.
        if (const auto old = ownershipOf(path))
            std::ignore = ::chown(staged.c_str(), old->owner, old->group);
    }
    fs::rename(staged, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(staged, ignored);
        return QString::fromStdString(ec.message());
    }
    return QString();
}

}  // namespace quorvel
