// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FileOperations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quorvel {

namespace {

// Copies, renames, moves, trashes and deletes files, and checks names and paths for the dialogs.
// The operations answer with an empty string on success and a readable reason otherwise, so
// callers test isEmpty(); the reasonOf() overloads turn the different kinds of error into that
// text. moveFile() joins the parts: it tries renameEntry() first and, only across volumes, goes on
// to copyFile(), a comparison by digestOf() and the removal of the source. The constant bounds one
// read of a copy: 1 << 16 is 65536 bytes.
constexpr qint64 ChunkBytes = 1 << 16;

QString reasonOf(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// The device's own text, or the system's when the device has none of its own.
QString reasonOf(const QFileDevice& device, int error) {
    return error != 0 ? reasonOf(error) : device.errorString();
}

QString reasonOf(const std::error_code& error) {
    return QString::fromStdString(error.message());
}

// The content's digest, or empty when the file cannot be read.
QByteArray digestOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An empty file still has a digest of full length, so an empty result means only that reading
    // failed.
    if (!hash.addData(&file)) return {};
    return hash.result();
}

// The nearest existing folder at or above the path (a trash folder may not exist yet).
QString existingAncestor(QString path) {
    // Climbs one level at a time: with only "/home/a" present, "/home/a/x/Trash" becomes
    // "/home/a/x" and then "/home/a". The parent test ends the loop at a root, which is its own
    // parent.
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path) break;
        path = parent;
    }
    return path;
}

}  // namespace

QString copyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return out.errorString();
    QByteArray chunk;
    // Cleared so that a value left by an earlier call is not reported as this copy's reason; while
    // it is 0, reasonOf() uses the device's own text.
    errno = 0;
    while (!(chunk = in.read(ChunkBytes)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            const QString reason = reasonOf(out, errno);
            out.cancelWriting();
            return reason;
        }
    }
    // read() gives an empty chunk both at the end of the file and on an error, so only error()
    // tells a complete copy from a broken one.
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return in.errorString();
    }
    // Buffered data goes out before the time is set, because a later write would change the
    // modification time again.
    if (!out.flush()) {
        const QString reason = reasonOf(out, errno);
        out.cancelWriting();
        return reason;
    }
    // The results are not checked: a volume that cannot keep permissions or times does not make
    // the copy fail.
    out.setPermissions(in.permissions());
    out.setFileTime(in.fileTime(QFileDevice::FileModificationTime),
                    QFileDevice::FileModificationTime);
    if (!out.commit()) return reasonOf(out, errno);
    return {};
}

QString renameEntry(const QString& source, const QString& target, bool replace, bool* crossVolume) {
    if (crossVolume) *crossVolume = false;
    int error = 0;
#ifdef Q_OS_LINUX
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (replace) {
        if (::rename(from.constData(), to.constData()) != 0) error = errno;
    } else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                           RENAME_NOREPLACE) != 0) {
        error = errno;
        if (error == EINVAL || error == ENOSYS) {
            // The file system cannot rename without replacing: a link cannot replace either.
            error = 0;
            // link() fails when the target exists, which keeps the promise not to replace. The
            // file then has both names until the old one is unlinked; if that fails, the new name
            // is taken away again.
            if (::link(from.constData(), to.constData()) != 0)
                error = errno;
            else if (::unlink(from.constData()) != 0) {
                error = errno;
                ::unlink(to.constData());
            }
        }
    }
    // Only EXDEV counts as crossing volumes. moveFile() relies on this to choose between copying
    // and passing the failure on.
    if (crossVolume) *crossVolume = error == EXDEV;
    return error == 0 ? QString() : reasonOf(error);
#else
    if (!replace && QFileInfo::exists(target)) return reasonOf(EEXIST);
    std::error_code code;
    std::filesystem::rename(source.toStdWString(), target.toStdWString(), code);
    if (crossVolume) *crossVolume = code == std::errc::cross_device_link;
    (void)error;
    return code ? reasonOf(code) : QString();
#endif
}

QString moveFile(const QString& source, const QString& target, bool replace) {
    bool crossVolume = false;
    const QString renamed = renameEntry(source, target, replace, &crossVolume);
    // Success and every failure other than crossing volumes end here; a refused rename is not
    // retried as a copy.
    if (!crossVolume) return renamed;
    // copyFile() replaces its target without asking, so an existing one has to be refused before
    // it.
    if (!replace && QFileInfo::exists(target)) return reasonOf(EEXIST);
    if (const QString failed = copyFile(source, target); !failed.isEmpty()) return failed;
    const QByteArray original = digestOf(source);
    // An unreadable source has an empty digest and counts as a difference; otherwise two failed
    // reads would compare equal and the source would be removed.
    if (original.isEmpty() || original != digestOf(target)) {
        QFile::remove(target);
        return QStringLiteral("the copy differs from the original, which was kept");
    }
    QFile file(source);
    // Both files exist after this failure, and the message says that the copy was made.
    if (!file.remove())
        return QStringLiteral("copied, but the original could not be removed: ") +
               file.errorString();
    return {};
}

bool folderHasTrash(const QString& folder) {
    // The desktop's rule: a volume other than the home's has its own trash at its top
    // (made there when the top is writable); otherwise the home trash, which takes only
    // files of its own volume.
    const QStorageInfo volume(folder);
    if (!volume.isValid()) return false;
#ifndef Q_OS_UNIX
    return true;  // every local drive has its recycle bin
#else
    if (volume != QStorageInfo(QDir::home())) {
        const QString top = volume.rootPath();
        const QString uid = QString::number(::getuid());
        const QFileInfo shared(top + QStringLiteral("/.Trash"));
        // A link named .Trash does not count as the shared trash; the checks below can still find
        // another place.
        if (shared.isDir() && !shared.isSymLink()) return true;
        if (QFileInfo(top + QStringLiteral("/.Trash-") + uid).isDir()) return true;
        if (QFileInfo(top).isWritable()) return true;
    }
    const QString homeTrash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Trash");
    // The trash folder may not exist yet, so its nearest existing ancestor stands for its volume.
    // The comparison also covers a data folder that lies on another volume than the home.
    return QStorageInfo(existingAncestor(homeTrash)) == volume;
#endif
}

QString trashFile(const QString& path) {
    QFile file(path);
    if (file.moveToTrash()) return {};
    const QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("the trash could not take it") : reason;
}

QString deleteFile(const QString& path) {
    QFile file(path);
    return file.remove() ? QString() : file.errorString();
}

QString makeFolders(const QString& path) {
    // create_directories() reports no error for a folder that is already there, so an existing
    // path has to be caught first.
    if (QFileInfo::exists(path)) return QStringLiteral("it exists already");
    std::error_code code;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), code);
    return code ? reasonOf(code) : QString();
}

QString newNameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) return QStringLiteral("Type the new name.");
    // The separator is tested besides '/' because it differs on Windows. A null character would
    // end the name early in system calls.
    if (name.contains(u'/') || name.contains(QDir::separator()) || name.contains(QChar(0)))
        return QStringLiteral("A name cannot hold a path separator.");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("\"") + name + QStringLiteral("\" is not a file name.");
    return {};
}

QString asFolder(const QString& path) {
    const QString native =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // A root already ends with a separator and gets no second one: "/" stays "/", while
    // "/home/a/../b" becomes "/home/b/".
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a), second(b);
    // canonicalFilePath() follows links but is empty for a missing file, so without the exists()
    // tests two missing files would count as the same.
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

}  // namespace quorvel
