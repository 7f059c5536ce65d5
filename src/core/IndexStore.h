// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single table of items and its capacity. Whether the items changed, and which file
// they came from, is the program's session, not the store's.

#include <QByteArray>
#include <cstring>
#include <memory>

#include "core/IndexItem.h"

namespace quorvel {

class IndexStore {
public:
    IndexStore() = default;
    // A copy has the same capacity and holds the same items; only the items are copied.
    IndexStore(const IndexStore& other);
    IndexStore& operator=(const IndexStore& other);
    IndexStore(IndexStore&&) noexcept = default;
    IndexStore& operator=(IndexStore&&) noexcept = default;

    // Capacity from the free memory: halve, / 75, - 1, down to whole thousands, at most
    // 16000; 32-bit arithmetic, the figure clamped to 2^31-1 first.
    static int capacityFor(qint64 freeBytes);

    // Fixes the capacity and makes room for the table; no slot is written until an item is
    // taken into it, so a run that reads a few items touches only their slots.
    void initialise(qint64 freeBytes);

    int capacity() const { return capacity_; }
    int itemCount() const { return itemCount_; }

    void clearAll();

    // Reading's entry: clearAll, then take lines in order until `capacity` are taken.
    // Returns false (taking nothing more) once the store is full.
    void beginReplace();
    bool takeLine(QByteArrayView line);
    bool takeRecord(const char* record);  // exactly RecordLength bytes: reading's fast path

    QByteArray itemLine(int n) const;      // copy of item n, 1 <= n <= itemCount
    QByteArrayView lineView(int n) const;  // no copy; valid until the store changes
    // The length as read (lines may be corrupted); 0 outside 1..itemCount.
    int lineLength(int n) const { return n >= 1 && n <= itemCount_ ? lengths_[n - 1] : 0; }
    QByteArray fieldText(int n, FieldKind kind) const;
    QByteArray pageText(int n) const;

    bool append(QByteArrayView line);  // false, nothing changed, when the store is full
    void replace(int n, QByteArrayView line);
    bool isDuplicate(QByteArrayView line) const;
    void compact();
    // Find's list of matches, written over the table without a second one: the numbered
    // line of item n goes into position `position` <= n, so every item is read before its
    // place is reused. endFoundList then makes the first `count` positions the items.
    void writeFoundLine(int position, int itemNumber);
    void endFoundList(int count);
    void swapItems(int a, int b);

private:
    bool holds(int n) const;               // 1 <= n <= itemCount
    void put(int n, QByteArrayView line);  // the line into slot n, its length as given
    char* slot(int n);
    const char* slot(int n) const;

    int capacity_ = 0;
    int itemCount_ = 0;
    // capacity_ slots of NumberedLineLength bytes, left unwritten until taken: blanking all
    // 16000 slots cost as much as checking a small file.
    std::unique_ptr<char[]> table_;
    std::unique_ptr<quint16[]> lengths_;  // each slot's length as taken (may exceed the
                                          // slot, which then holds only its first bytes)
};

inline bool IndexStore::takeRecord(const char* record) {
    if (itemCount_ >= capacity_) return false;
    char* slot = table_.get() + std::size_t(itemCount_) * NumberedLineLength;
    lengths_[std::size_t(itemCount_)] = RecordLength;
    ++itemCount_;
    std::memcpy(slot, record, RecordLength);
    std::memset(slot + RecordLength, ' ', NumberedLineLength - RecordLength);
    return true;
}

}  // namespace quorvel
