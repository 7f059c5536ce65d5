// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An advisory lock (flock) on a file, held for as long as the object lives: it tells other
// programs, and other parts of this one, that the thing it stands for is in use. The
// system lets go of it when the program ends in any way, a kill included, so a lock that
// can be taken belongs to no live program.

#include <QString>

#include "core/Outcome.h"

namespace quorvel {

class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock on the file at path, making the file when there is none (mode 0600).
    // A new file is locked before it gets its name, so no one else ever takes it first.
    // Refused when another open of it holds the lock (another program, or another lock of
    // this one); another failure when the file cannot be made or opened.
    static Expected<FileLock> take(const QString& path);

    bool held() const { return fd_ >= 0; }
    const QString& path() const { return path_; }

    // Removes the file while still holding the lock, then lets go of it.
    void removeAndRelease();
    void release();

private:
    FileLock(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
    int fd_ = -1;
    QString path_;
};

// The words of the refusal take gives when another holds the lock.
QString heldElsewhereWords();
// Whether a failed take means only that: the thing is in use, nothing is wrong with it.
bool heldElsewhere(const Outcome& failure);

}  // namespace quorvel
