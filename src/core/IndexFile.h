// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index file: one 75-byte item and CR LF per line, nothing else.

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

#include "core/IndexStore.h"
#include "core/Outcome.h"
#include "core/ReplaceFile.h"

namespace quorvel {

inline constexpr int MaxLineBytes = 261;

// Reads lines into the store by the reading rules: LF ends a line, a CR just before it
// goes, 261 bytes at most per line, a last line without LF is not read, at most
// `capacity` lines and nothing of the file after them. BrokeOff with the device's words
// when it cannot be read; the store then holds the lines taken so far.
// complete, when asked for, tells whether every byte became part of a line taken: false
// when the store filled up before the end (one more byte is read to tell), or when a
// last line had no line end. The program does not ask; a tool that rewrites the file must.
Outcome readIndex(QIODevice& device, IndexStore& store, bool* complete = nullptr);

struct OpenedIndexFile {
    std::unique_ptr<QIODevice> device;  // open for reading when the outcome is done
    Outcome outcome;                    // Missing, NotAFile or CannotOpen, with the system's words
};

// Opens an index file without waiting: a pipe or device put in the place of the file
// does not block the open, what was opened (not the path) must be a regular file, and
// the device does not wait either, so a file that would block a read fails it.
OpenedIndexFile openIndexFile(const QString& path);
using IndexFileOpener = std::function<OpenedIndexFile(const QString& path)>;

// A read's outcome, and whether the file was read whole.
struct ReadResult : Outcome {
    bool complete = false;  // as readIndex tells it
};

// Opens and reads; on any failure the store is left empty.
ReadResult readIndexFile(const QString& path, IndexStore& store,
                         const IndexFileOpener& open = openIndexFile);

enum class CheckOutcome { Accepted, Empty, Corrupted };

struct CheckResult {
    CheckOutcome outcome = CheckOutcome::Empty;
    int badLine = 0;    // 1-based, for Corrupted
    int badLength = 0;  // the bad line's length
};

// Examines items 1..itemCount in order; the first line not exactly 75 bytes stops it.
// onAccepted(k) is called after item k passed (for progress).
CheckResult checkIndex(const IndexStore& store,
                       const std::function<void(int item)>& onAccepted = {});

// Items 1..itemCount, each followed by CR LF. CannotWrite when any write does not take
// all its bytes.
Outcome writeIndex(QIODevice& device, const IndexStore& store);

// Writes a new file that replaces the one at path only when everything was written and
// synced (replaceFile); on any failure the old file stays whole. The new file keeps the
// old one's owner, group and permission bits; where it cannot (the old file belongs to
// someone else) nothing is written and the outcome says why. Copies that a killed save
// left beside the file are removed first.
Outcome saveIndexFile(const QString& path, const IndexStore& store);

// The same safe save for any content: write gets the new file and tells whether all of
// it went in.
Outcome saveFileSafely(const QString& path, const FileWriter& write);

// All the bytes, offered again as long as the device takes part of them; CannotWrite with
// the device's words (a full disk, for a file) when a write takes nothing.
Outcome writeBytes(QIODevice& device, QByteArrayView bytes);

}  // namespace quorvel
