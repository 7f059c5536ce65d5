#pragma once
// The index file: one 75-byte item and CR LF per line, nothing else.

#include "IndexStore.h"

#include <QIODevice>
#include <QString>
#include <functional>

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
bool readIndexFile(const QString& path, IndexStore& store, QString* error = nullptr,
                   bool* complete = nullptr);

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

// Writes through QSaveFile: the file at path is replaced only when everything was
// written and flushed; on any failure the old file stays whole.
bool saveIndexFile(const QString& path, const IndexStore& store, QString* error = nullptr);

}  // namespace quorvel
