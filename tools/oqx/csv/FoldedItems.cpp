// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/csv/FoldedItems.h"

#include <QHashFunctions>
#include <bit>

namespace quorvel::oqx {

namespace {

// Room for twice the items expected keeps the probe sequences short.
std::size_t slotCountFor(qint64 items) {
    return std::bit_ceil(std::size_t(qMax<qint64>(items, 8)) * 2);
}

constexpr quint64 LengthBits = 8;  // an item is at most NumberedLineLength bytes
static_assert(NumberedLineLength < (1 << LengthBits));

}  // namespace

FoldedItems::FoldedItems(qint64 expected)
    : slots_(slotCountFor(expected)), seed_(QHashSeed::globalSeed()) {
    bytes_.reserve(std::size_t(qMax<qint64>(expected, 0)) * RecordLength);
}

QByteArrayView FoldedItems::bytesOf(const Slot& slot) const {
    return {bytes_.data() + (slot.place >> LengthBits),
            qsizetype(slot.place & ((1u << LengthBits) - 1))};
}

// The slot holding the item equal to folded, or else the empty slot where it would go.
std::size_t FoldedItems::slotOf(QByteArrayView folded, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const quint32 tag = quint32(hash);
    std::size_t slot = hash & mask;
    for (;;) {
        const Slot& at = slots_[slot];
        if (at.number == 0 || (at.hash == tag && bytesOf(at) == folded)) return slot;
        slot = (slot + 1) & mask;
    }
}

std::size_t FoldedItems::hashOf(QByteArrayView folded) const {
    return qHashBits(folded.data(), std::size_t(folded.size()), seed_);
}

int* FoldedItems::findOrAddNumber(QByteArrayView line, int number) {
    int* kept = nullptr;
    findOrAddEach(
        1, [&](int) { return line; }, [&](int) { return number; },
        [&](int, int* found) { kept = found; });
    return kept;
}

int* FoldedItems::findOrAddFolded(QByteArrayView folded, std::size_t hash, int number) {
    Q_ASSERT(number != 0);
    Slot& slot = slots_[slotOf(folded, hash)];
    if (slot.number != 0) return &slot.number;
    const std::size_t start = bytes_.size();
    bytes_.insert(bytes_.end(), folded.begin(), folded.end());
    slot = {(quint64(start) << LengthBits) | quint64(folded.size()), quint32(hash), number};
    if (++used_ * 2 > slots_.size()) grow();
    return nullptr;
}

// The slots move to a table twice the size by the hash each keeps; only where two
// hashes agree are the items' bytes compared again.
void FoldedItems::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.number == 0) continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].number != 0) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

}  // namespace quorvel::oqx
