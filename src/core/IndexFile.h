// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index file: one 75-byte item and CR LF per line, nothing else.

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

#include "core/IndexStore.h"
#include "core/ReplaceFile.h"

namespace quorvel {

inline constexpr int MaxLineBytes = 261;

// Reads lines into the store by the reading rules: LF ends a line, a CR just before it
// goes, 261 bytes at most per line, a last line without LF is not read, at most
// `capacity` lines and nothing of the file after them. False with an error text when
// the device cannot be read; the store then holds the lines taken so far.
// complete, when asked for, tells whether every byte became part of a line taken: false
// when the store filled up before the end (one more byte is read to tell), or when a
// last line had no line end. The program does not ask; a tool that rewrites the file must.
bool readIndex(QIODevice& device, IndexStore& store, QString* error = nullptr,
               bool* complete = nullptr);

// Why an index file could not be read.
enum class ReadFailure {
    None,
    Missing,     // there is no such file
    NotAFile,    // a folder, pipe or device
    CannotOpen,  // for instance no permission
    BrokeOff,    // the file was opened, but a read failed
};

struct OpenedIndexFile {
    std::unique_ptr<QIODevice> device;  // open for reading when failure is None
    ReadFailure failure = ReadFailure::None;
    QString reason;  // the system's words, for CannotOpen
};

// Opens an index file without waiting: a pipe or device put in the place of the file
// does not block the open, what was opened (not the path) must be a regular file, and
// the device does not wait either, so a file that would block a read fails it.
OpenedIndexFile openIndexFile(const QString& path);
using IndexFileOpener = std::function<OpenedIndexFile(const QString& path)>;

struct ReadResult {
    ReadFailure failure = ReadFailure::None;
    QString reason;         // the system's words, for CannotOpen and BrokeOff
    bool complete = false;  // as readIndex tells it
    explicit operator bool() const { return failure == ReadFailure::None; }
};

// Opens and reads; on any failure the store is left empty.
ReadResult readIndexFile(const QString& path, IndexStore& store,
                         const IndexFileOpener& open = openIndexFile);

// The failure as a sentence about the file, without a full stop: "NAME cannot be
// opened: there is no such file", "Reading NAME broke off: REASON", ...
QString describeReadFailure(const ReadResult& result, const QString& name);

// The reason alone, for a message that names the file its own way: "there is no such
// file", "not a file that can be read (a folder, pipe or device)", "reading broke off: ..."
QString readFailureReason(ReadFailure failure, const QString& reason);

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

// Items 1..itemCount, each followed by CR LF. False with an error text when any write
// does not take all its bytes.
bool writeIndex(QIODevice& device, const IndexStore& store, QString* error = nullptr);

// Writes a new file that replaces the one at path only when everything was written and
// synced (replaceFile); on any failure the old file stays whole. The new file keeps the
// old one's owner, group and permission bits; where it cannot (the old file belongs to
// someone else) nothing is written and the error says why. Copies that a killed save
// left beside the file are removed first.
bool saveIndexFile(const QString& path, const IndexStore& store, QString* error = nullptr);

// The same safe save for any content: write gets the new file and tells whether all of
// it went in (with the reason when not).
bool saveFileSafely(const QString& path, const FileWriter& write, QString* error = nullptr);

// All the bytes, offered again as long as the device takes part of them; false with the
// device's words (a full disk, for a file) when a write takes nothing.
bool writeBytes(QIODevice& device, QByteArrayView bytes, QString* error = nullptr);

}  // namespace quorvel
