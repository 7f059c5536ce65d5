// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index file: one 75-byte item and CR LF per line, nothing else.

#include <QIODevice>
#include <QString>
#include <functional>

#include "core/IndexStore.h"
#include "core/Outcome.h"

namespace quorvel {

inline constexpr int MaxLineBytes = 261;

// A read's outcome, and whether the file was read whole.
struct ReadResult : Outcome {
    bool complete = false;  // every byte became part of a line taken
};

// Reads lines into the store by the reading rules: LF ends a line, a CR just before it
// goes, 261 bytes at most per line, a last line without LF is not read, at most
// `capacity` lines and nothing of the file after them. BrokeOff with the device's words
// when it cannot be read; the store then holds the lines taken so far.
// complete tells whether every byte became part of a line taken: false when the store
// filled up before the end (one more byte is read to tell), or when a last line had no
// line end, so that nothing rewrites the file without saying what it would lose.
ReadResult readIndex(QIODevice& device, IndexStore& store);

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

// All the bytes, offered again as long as the device takes part of them; CannotWrite with
// the device's words (a full disk, for a file) when a write takes nothing.
Outcome writeBytes(QIODevice& device, QByteArrayView bytes);

}  // namespace quorvel
