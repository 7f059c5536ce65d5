// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileOperations.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#include "files/FileIdentity.h"
#include "files/NativePath.h"
#include "files/OpenFolder.h"
#include "files/RenameDirectoryEntry.h"
#include "files/ReplaceFile.h"

namespace quorvel {

namespace {

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What tells one file from another, and a file from its changed self.
struct Identity {
    // Device and inode together name one file on the system; size and modification time show
    // whether that file has been written since.
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    // All the fields must agree. A file rewritten in place keeps its device and inode, so only
    // size or time can give the change away; the nanoseconds catch a rewrite within the same
    // second.
    bool operator==(const Identity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

Identity identityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

// A file opened for reading by its exact name, with what it was when opened.
struct OpenedFile {
    // Once openSource succeeds, this owns the descriptor and closes it when the struct goes away.
    QFile file;
    Identity identity;
    // The whole st_mode, file type bits included; copyOpened masks it down to the permissions.
    mode_t mode = 0;
    int error = 0;  // why it could not be opened, or 0
};

// A name in a folder: a descriptor of the folder, or AT_FDCWD for a path.
struct At {
    // With AT_FDCWD the system resolves a relative name from the current directory. A real
    // descriptor keeps pointing at its folder even when that folder is renamed.
    int folder = AT_FDCWD;
    QByteArray name;
    // Also decides which replaceFile copyOpened calls, so it must be set whenever folder is a real
    // descriptor.
    const OpenFolder* open = nullptr;  // the folder of the descriptor, if any
};

At atPath(const QString& path) {
    return {AT_FDCWD, encodeNativePath(path)};
}

// Borrows the descriptor and the address of folder, so the result must not outlive it. The callers
// below build it as an argument, for the length of one call.
At inFolder(const OpenFolder& folder, const QString& name) {
    return {folder.descriptor(), encodeNativePath(name), &folder};
}

// Reports through opened: with a nonzero error the file is not open, so callers test error before
// they touch the rest. Symbolic links are followed, so a link to a regular file yields that file's
// content.
void openSource(const At& source, OpenedFile& opened) {
    // The listing showed a file, but the name may since hold a FIFO or a device, whose open
    // would wait for a writer: opened without waiting, and its type taken from what was
    // opened.
    const int fd =
        ::openat(source.folder, source.name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        // Saved before the close below, which may set errno itself.
        opened.error = errno;
        if (fd >= 0) ::close(fd);
        return;
    }
    // Only regular files go on. A folder opens without trouble for reading, so it has to be turned
    // away here, with EISDIR; a FIFO or a device gets EINVAL.
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        opened.error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Taken from the descriptor and not from the name, so it describes the very file being read
    // even if the name is given to another one meanwhile.
    opened.identity = identityOf(status);
    opened.mode = status.st_mode;
    if (!opened.file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // QFile reports no errno of its own, so a general input/output error stands in for the
        // reason.
        opened.error = EIO;
    }
}

// The content's digest, or nothing with the reason when the file cannot be read.
std::optional<QByteArray> digestOf(const At& file, int* error) {
    // Opens the file anew by its name, so the digest covers what the name holds now, from the
    // first byte.
    OpenedFile opened;
    openSource(file, opened);
    if (opened.error != 0) {
        *error = opened.error;
        return std::nullopt;
    }
    QCryptographicHash hash(DigestAlgorithm);
    // Reads to the end of the file; false means a read failed, and then no digest of a part is
    // handed out.
    if (!hash.addData(&opened.file)) {
        *error = EIO;
        return std::nullopt;
    }
    return hash.result();
}

// Reads on from the current position of source.file, so the source must be freshly opened. The
// caller keeps it alive, as the writer refers to it.
Outcome copyOpened(OpenedFile& source, const At& target, bool replace) {
    Replacement how;
    how.overwrite = replace;
    // Keeps only the permission bits: a mode of 0104755 (a regular file with set-user-ID) becomes
    // 0755.
    how.newMode = unsigned(source.mode & 0777);
    how.modified = source.identity.modified;
    const FileWriter write = [&](QIODevice& file) { return copyContent(source.file, file); };
    // Back to a QString because replaceFile takes one; foreign bytes survive as lone surrogates.
    const QString name = decodeNativePath(target.name);
    return target.open ? replaceFile(*target.open, name, write, how)
                       : replaceFile(name, write, how);
}

// A failed system call: a missing source, an existing target, or anything else it refused.
Outcome systemFailure(int code) {
    // moveAt depends on the EXDEV case, as OtherVolume is what makes it copy instead of giving up.
    // A code not named here, such as EISDIR or EACCES, ends as CannotWrite with the system's
    // words.
    const Failure failure = code == ENOENT   ? Failure::Missing
                            : code == EEXIST ? Failure::Refused
                            : code == EXDEV  ? Failure::OtherVolume
                                             : Failure::CannotWrite;
    return Outcome::failed(failure, reasonOf(code));
}

// Both files are kept, for the reason given.
Outcome bothKept(const QString& words) {
    return Outcome::failed(Failure::Refused, words);
}

// After a copy across volumes: removes the source when it is still what was copied, or
// says why both are kept.
Outcome removeCopiedSource(const At& source, const At& target, const Identity& copied) {
    // Follows links, as openSource did, so the comparison is with the file whose content was
    // copied and not with a link to it.
    struct stat now {};
    if (::fstatat(source.folder, source.name.constData(), &now, 0) != 0) {
        // Told apart from other errors because there is no original left to keep, only the copy.
        if (errno == ENOENT)
            return bothKept(QCoreApplication::translate(
                "quorvel::FileOperations",
                "copied, but the original vanished during the copy; the copy is kept"));
        return bothKept(
            QCoreApplication::translate("quorvel::FileOperations",
                                        "copied, but the original could not be compared (") +
            reasonOf(errno) +
            QCoreApplication::translate("quorvel::FileOperations", "); both are kept"));
    }
    // Comes before the digests because it costs one system call, while they read both files in
    // full.
    if (!(identityOf(now) == copied))
        return bothKept(QCoreApplication::translate(
            "quorvel::FileOperations",
            "copied, but the original changed during the copy; both are kept"));
    int error = 0;
    // Equal size and time do not prove equal content, since a program can set the time back after
    // a write. So the original is read again, not judged by what was read during the copy.
    const std::optional<QByteArray> original = digestOf(source, &error);
    if (!original)
        return bothKept(
            QCoreApplication::translate("quorvel::FileOperations",
                                        "copied, but the original could not be compared (") +
            reasonOf(error) +
            QCoreApplication::translate("quorvel::FileOperations", "); both are kept"));
    // Read back through its name, which checks what now stands at the target and not what was
    // meant to be written.
    const std::optional<QByteArray> copy = digestOf(target, &error);
    if (!copy)
        return bothKept(
            QCoreApplication::translate("quorvel::FileOperations",
                                        "copied, but the copy could not be read back (") +
            reasonOf(error) +
            QCoreApplication::translate("quorvel::FileOperations", "); both are kept"));
    if (*copy != *original)
        return bothKept(QCoreApplication::translate(
            "quorvel::FileOperations", "the copy differs from the original; both are kept"));
    // The only place where a move across volumes removes anything, reached after every check above
    // has passed. If it fails, both files remain and the outcome is CannotWrite, not Refused.
    if (::unlinkat(source.folder, source.name.constData(), 0) != 0)
        return Outcome::failed(
            Failure::CannotWrite,
            QCoreApplication::translate("quorvel::FileOperations",
                                        "copied, but the original could not be removed: ") +
                reasonOf(errno));
    return {};
}

// The source is opened and checked before the target is touched, so a missing source fails as
// Missing and leaves an existing target alone.
Outcome copyAt(const At& source, const At& target, bool replace) {
    OpenedFile opened;
    openSource(source, opened);
    if (opened.error != 0) return systemFailure(opened.error);
    return copyOpened(opened, target, replace);
}

Outcome renameAt(const At& from, const At& to, bool replace) {
    // The error comes back as the return value, 0 for success, and not through errno.
    const int error = renameDirectoryEntry(from.folder, from.name.constData(), to.folder,
                                           to.name.constData(), replace);
    return error == 0 ? Outcome() : systemFailure(error);
}

// Tries the rename first and returns its outcome, good or bad, unless it is OtherVolume. Then it
// goes through copyOpened, afterCopy and removeCopiedSource, in that order.
Outcome moveAt(const At& source, const At& target, bool replace,
               const std::function<void()>& afterCopy) {
    Outcome renamed = renameAt(source, target, replace);
    if (renamed.failure() != Failure::OtherVolume) return renamed;
    OpenedFile opened;
    openSource(source, opened);
    if (opened.error != 0) return systemFailure(opened.error);
    // A failed copy ends the move here, before the source could be removed.
    if (Outcome copied = copyOpened(opened, target, replace); !copied) return copied;
    // The callback may be empty, and calling an empty std::function throws.
    if (afterCopy) afterCopy();
    // Passes the identity taken before the first byte was copied, so a change made during the copy
    // or by afterCopy shows up.
    return removeCopiedSource(source, target, opened.identity);
}

Outcome deleteAt(const At& file) {
    // Without AT_REMOVEDIR this refuses a folder. For a symbolic link it removes the link and
    // leaves the file it points to.
    return ::unlinkat(file.folder, file.name.constData(), 0) == 0 ? Outcome()
                                                                  : systemFailure(errno);
}

// False for any failed lookup, so also when a folder on the way may not be searched.
bool existsAt(const At& entry) {
    struct stat status {};
    return ::fstatat(entry.folder, entry.name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Follows links, so a link and its file count as the same, as do two hard links. False when either
// name cannot be looked up.
bool sameFileAt(const At& a, const At& b) {
    struct stat first {
    }, second{};
    return ::fstatat(a.folder, a.name.constData(), &first, 0) == 0 &&
           ::fstatat(b.folder, b.name.constData(), &second, 0) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

Outcome copyFile(const QString& source, const QString& target, bool replace) {
    return copyAt(atPath(source), atPath(target), replace);
}

Outcome copyFile(const OpenFolder& from, const QString& name, const OpenFolder& to, bool replace) {
    return copyAt(inFolder(from, name), inFolder(to, name), replace);
}

Outcome renameEntry(const QString& source, const QString& target, bool replace) {
    return renameAt(atPath(source), atPath(target), replace);
}

Outcome renameEntry(const OpenFolder& folder, const QString& name, const QString& newName,
                    bool replace) {
    // Both names are looked up in the same open folder, so the file stays there as long as newName
    // holds no slash, which checkNewName tests.
    return renameAt(inFolder(folder, name), inFolder(folder, newName), replace);
}

Outcome moveFile(const QString& source, const QString& target, bool replace,
                 const std::function<void()>& afterCopy) {
    return moveAt(atPath(source), atPath(target), replace, afterCopy);
}

Outcome moveFile(const OpenFolder& from, const QString& name, const OpenFolder& to, bool replace,
                 const std::function<void()>& afterCopy) {
    return moveAt(inFolder(from, name), inFolder(to, name), replace, afterCopy);
}

Outcome deleteFile(const QString& path) {
    return deleteAt(atPath(path));
}

Outcome deleteFile(const OpenFolder& folder, const QString& name) {
    return deleteAt(inFolder(folder, name));
}

Outcome makeFolders(const QString& path) {
    // Looks at the name itself, so a dangling symbolic link is refused here too.
    if (entryExists(path))
        return Outcome::failed(
            Failure::Refused,
            QCoreApplication::translate("quorvel::FileOperations", "it exists already"));
    // Made absolute and cleaned, so there are no doubled or trailing slashes and no ".." to cut at
    // in the loop.
    QByteArray native = encodeNativePath(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // Each missing folder from the top down.
    for (qsizetype slash = native.indexOf('/', 1);; slash = native.indexOf('/', slash + 1)) {
        // For /a/b/c the slash is found at 2, then 4, then not at all, which gives /a, /a/b and
        // the whole path. The search starts at 1 to pass over the root.
        const QByteArray part = slash < 0 ? native : native.left(slash);
        // EEXIST is the normal answer for parents already there. The mode is narrowed by the
        // umask. On another failure the folders made so far stay.
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) return systemFailure(errno);
        if (slash < 0) return {};
    }
}

Outcome checkNewName(const QString& name) {
    const auto refused = [](const QString& words) {
        return Outcome::failed(Failure::Refused, words);
    };
    // Trimmed only for this test: a name with spaces around it passes and keeps them.
    if (name.trimmed().isEmpty())
        return refused(
            QCoreApplication::translate("quorvel::FileOperations", "Type the new name."));
    // A zero character would end the name early in a system call, so "a", zero, "b" would act on
    // "a".
    if (name.contains(u'/') || name.contains(QDir::separator()) || name.contains(QChar(0)))
        return refused(QCoreApplication::translate("quorvel::FileOperations",
                                                   "A name cannot hold a path separator."));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return refused(
            QCoreApplication::translate("quorvel::FileOperations", "\"") + name +
            QCoreApplication::translate("quorvel::FileOperations", "\" is not a file name."));
    return {};
}

QString asFolder(const QString& path) {
    const QString native =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // cleanPath drops a trailing separator except at the root: /tmp/ becomes /tmp and gets one
    // back, while / already ends with it and must not become //.
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

bool entryExists(const QString& path) {
    return existsAt(atPath(path));
}

bool entryExists(const OpenFolder& folder, const QString& name) {
    return existsAt(inFolder(folder, name));
}

bool sameFile(const QString& a, const QString& b) {
    return sameFileAt(atPath(a), atPath(b));
}

bool sameFile(const OpenFolder& a, const QString& name, const OpenFolder& b) {
    return sameFileAt(inFolder(a, name), inFolder(b, name));
}

// On a volume that ignores case, two spellings of one name come out as the same file here.
bool sameFileIn(const OpenFolder& folder, const QString& a, const QString& b) {
    return sameFileAt(inFolder(folder, a), inFolder(folder, b));
}

}  // namespace quorvel
