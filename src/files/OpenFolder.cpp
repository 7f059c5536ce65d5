// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/OpenFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "files/NativePath.h"

namespace quorvel {

// Leaves -1 in other, so its destructor does not close the descriptor that now belongs here.
OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    // Without this test, a move onto itself would close the descriptor and lose it.
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

OpenFolder::~OpenFolder() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

Expected<OpenFolder> OpenFolder::open(const QString& path) {
    return openResolved(path, true);
}

Expected<OpenFolder> OpenFolder::openToPutIn(const QString& path) {
    return openResolved(path, false);
}

// listingOnly decides what happens when the folder may not be listed: open fails, while
// openToPutIn falls back to a descriptor that can still reach names.
Expected<OpenFolder> OpenFolder::openResolved(const QString& path, bool listingOnly) {
    const auto failed = [](int error) {
        return Outcome::failed(
            error == ENOENT || error == ENOTDIR ? Failure::Missing : Failure::CannotOpen,
            QString::fromLocal8Bit(std::strerror(error)));
    };
    char* resolved = ::realpath(encodeNativePath(path).constData(), nullptr);
    if (!resolved) return failed(errno);
    // Copied because realpath allocated the buffer, which is freed on the next line.
    const QByteArray real(resolved);
    std::free(resolved);
    // Had the last name become a link since it was resolved, it is refused, not followed.
    int fd = ::open(real.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Without the right to list it, a descriptor that only reaches names in it.
    if (fd < 0 && errno == EACCES && !listingOnly)
        fd = ::open(real.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // ELOOP means the last name is now a link; as ENOTDIR it is reported as Missing.
    if (fd < 0) return failed(errno == ELOOP ? ENOTDIR : errno);
    OpenFolder folder;
    folder.descriptor_ = fd;
    const QString shown = decodeNativePath(real);
    // The root already ends with a slash, so it stays / and does not become //.
    folder.path_ = shown.endsWith(u'/') ? shown : shown + u'/';
    return folder;
}

// Gives an empty list, not an error, when the folder cannot be listed, as with a descriptor that
// only reaches names.
QStringList OpenFolder::files() const {
    QStringList names;
    if (descriptor_ < 0) return names;
    // The listing gets a descriptor of its own, read from the start.
    const int listed = ::openat(descriptor_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing) {
        // fdopendir takes over the descriptor only when it succeeds; after that closedir closes
        // it.
        if (listed >= 0) ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.') continue;  // hidden, as the system's own listings keep them
        struct stat status {};
        // Follows links, so a link to a regular file is listed. A dangling link, or a file gone
        // since readdir, is skipped.
        if (::fstatat(descriptor_, entry->d_name, &status, 0) != 0) continue;
        if (S_ISREG(status.st_mode)) names.append(decodeNativePath(entry->d_name));
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = visibleText(a).compare(visibleText(b), Qt::CaseInsensitive);
        // Names that differ only in case compare equal at first, so the exact text decides: README
        // comes before readme, whatever order the system lists them in.
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

}  // namespace quorvel
