// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder opened once, by a descriptor. Its listing and every operation on its files go
// through that descriptor, so that what the user was shown is what is acted on: the
// folder's name taken over by another folder or by a link after it was opened changes
// nothing.

#include <QString>
#include <QStringList>

#include "core/Outcome.h"

namespace quorvel {

class OpenFolder {
public:
    OpenFolder() = default;  // none
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    // The folder the path names now: links on the way are followed to the folder they
    // name, and that folder is opened itself, never through a link.
    static Expected<OpenFolder> open(const QString& path);
    // The same for a folder files are put in: one the user may write into but not list is
    // opened too (its listing is then empty).
    static Expected<OpenFolder> openToPutIn(const QString& path);

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    // The folder as it was resolved when opened: absolute, native, ending with a separator.
    const QString& path() const { return path_; }
    // The names of its files and links to files, by their exact bytes (NativePath), hidden
    // ones aside, in the order of their shown names with letter case aside.
    QStringList files() const;

private:
    static Expected<OpenFolder> openResolved(const QString& path, bool listingOnly);

    int descriptor_ = -1;
    QString path_;
};

}  // namespace quorvel
