// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The duplicate rule for export and import: an item repeats an earlier one when the two are
// equal letter case aside. The items are kept folded to lower case in one buffer and found
// by their hash, so checking 16000 items allocates a few times, not once for each.
//
// Each slot holds all a probe needs — the item's hash, where its bytes are, how many, and
// the number kept with it — so a table far larger than the processor's cache costs one
// miss for a new item and two for a repeat, and growing never reads the items again.

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <vector>

#include "core/CaseFold.h"
#include "core/IndexItem.h"

namespace quorvel::oqx {

class FoldedItems {
public:
    // Room for `expected` items without growing; more still fit.
    explicit FoldedItems(qint64 expected);

    // The number given with an earlier item equal to line letter case aside; 0 when there
    // is none, and then line is kept with number (which must not be 0).
    int findOrAdd(QByteArrayView line, int number) {
        const int* kept = findOrAddNumber(line, number);
        return kept ? *kept : 0;
    }
    // The same, with the earlier item's number open to change (until the next call);
    // nullptr when line was new.
    int* findOrAddNumber(QByteArrayView line, int number);

    // Many lines in order, each as findOrAddNumber takes it, with onEach(k, kept) called
    // for line k before line k + 1 is looked up. The slots of a few lines are asked for
    // before the first of them is probed, so that their cache misses overlap: on a table
    // larger than the cache this is what keeps the time per line what it is on a small one.
    //   lineAt(k) -> QByteArrayView, valid until the next call; numberAt(k) -> int != 0,
    //   asked right before line k is looked up (after onEach of line k - 1)
    template <typename LineAt, typename NumberAt, typename OnEach>
    void findOrAddEach(int count, LineAt lineAt, NumberAt numberAt, OnEach onEach);

private:
    static constexpr int Batch = 16;
    int* findOrAddFolded(QByteArrayView folded, quint32 hash, int number);
    quint32 hashOf(QByteArrayView folded) const;
    const void* homeOf(quint32 hash) const;    // where a probe for hash begins
    void prefetchBytesAt(quint32 hash) const;  // of the item in that slot, if its hash agrees

    struct Slot {
        quint64 place = 0;  // where the item's bytes begin, times 256, plus their count
        quint32 hash = 0;   // the item's hash
        int number = 0;     // 0: the slot is empty
    };
    QByteArrayView bytesOf(const Slot& slot) const;
    std::size_t slotOf(QByteArrayView folded, quint32 hash) const;
    void grow();

    std::vector<char> bytes_;  // the folded items, one after the other
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::size_t seed_;
    std::array<char, Batch * NumberedLineLength> batch_;  // the batch's lines, folded
};

template <typename LineAt, typename NumberAt, typename OnEach>
void FoldedItems::findOrAddEach(int count, LineAt lineAt, NumberAt numberAt, OnEach onEach) {
    std::array<quint32, Batch> hashes;
    std::array<qsizetype, Batch> lengths;
    for (int base = 0; base < count; base += Batch) {
        const int size = std::min(Batch, count - base);
        for (int k = 0; k < size; ++k) {
            const QByteArrayView line = lineAt(base + k);
            char* folded = batch_.data() + k * NumberedLineLength;
            Q_ASSERT(line.size() <= NumberedLineLength);  // a store's line is at most that
            lengths[k] = std::min<qsizetype>(line.size(), NumberedLineLength);
            foldLowerCopy(line.data(), lengths[k], folded);
            hashes[k] = hashOf({folded, lengths[k]});
            __builtin_prefetch(homeOf(hashes[k]));
        }
        // A repeat is compared with the item its slot names: ask for those bytes too.
        for (int k = 0; k < size; ++k) prefetchBytesAt(hashes[k]);
        for (int k = 0; k < size; ++k)
            onEach(base + k, findOrAddFolded({batch_.data() + k * NumberedLineLength, lengths[k]},
                                             hashes[k], numberAt(base + k)));
    }
}

}  // namespace quorvel::oqx
