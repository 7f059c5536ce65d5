// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An index file on disk: opened without waiting, read into the store, and saved safely.

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

#include "core/IndexFile.h"
#include "core/IndexStore.h"
#include "core/Outcome.h"
#include "files/ReplaceFile.h"

namespace quorvel {

struct OpenedIndexFile {
    std::unique_ptr<QIODevice> device;  // open for reading when the outcome is done
    Outcome outcome;                    // Missing, NotAFile or CannotOpen, with the system's words
};

// Opens an index file without waiting: a pipe or device put in the place of the file
// does not block the open, what was opened (not the path) must be a regular file, and
// the device does not wait either, so a file that would block a read fails it.
OpenedIndexFile openIndexFile(const QString& path);
using IndexFileOpener = std::function<OpenedIndexFile(const QString& path)>;

// Opens and reads; on any failure the store is left empty.
ReadResult readIndexFile(const QString& path, IndexStore& store,
                         const IndexFileOpener& open = openIndexFile);

// How many lines a file holds: its line ends, and one more for a last line without one.
struct LineCount {
    qint64 lines = 0;
    bool more = false;  // the file goes on past the bytes counted
};

// Counts in chunks, reading at most maxBytes of the file; memory stays one chunk whatever
// the file's size.
Expected<LineCount> countLines(const QString& path, qint64 maxBytes = qint64(256) << 20);

// Writes a new file that replaces the one at path only when everything was written and
// synced (replaceFile); on any failure the old file stays whole. A file the user may not
// write is refused. lastLook, when given, is the replacement's last look before the new
// file takes the name (see Replacement). The new file keeps the
// old one's owner, group and permission bits; where it cannot (the old file belongs to
// someone else) nothing is written and the outcome says why. Copies that a killed save
// left beside the file are removed first.
Outcome saveIndexFile(const QString& path, const IndexStore& store,
                      const std::function<Outcome()>& lastLook = {});

// The same safe save for any content: write gets the new file and tells whether all of
// it went in.
Outcome saveFileSafely(const QString& path, const FileWriter& write,
                       const std::function<Outcome()>& lastLook = {});

}  // namespace quorvel
