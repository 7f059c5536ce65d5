// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/csv/FoldedItems.h"

#include <QHashFunctions>

namespace quorvel::oqx {

namespace {

// Room for twice the items expected keeps the probe sequences short. Any count will do (no
// power of two), so the table's memory stays in step with the items.
std::size_t slotCountFor(qint64 items) {
    return std::size_t(qMax<qint64>(items, 8)) * 2;
}

// The slot a hash starts from: its 32 bits scaled to the table, which keeps a table of any
// size evenly used and lets the table grow from the 32 bits each slot keeps.
std::size_t homeSlot(quint32 hash, std::size_t slots) {
    return std::size_t((quint64(hash) * slots) >> 32);
}

std::size_t nextSlot(std::size_t slot, std::size_t slots) {
    return slot + 1 == slots ? 0 : slot + 1;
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
std::size_t FoldedItems::slotOf(QByteArrayView folded, quint32 hash) const {
    std::size_t slot = homeSlot(hash, slots_.size());
    for (;;) {
        const Slot& at = slots_[slot];
        if (at.number == 0 || (at.hash == hash && bytesOf(at) == folded)) return slot;
        slot = nextSlot(slot, slots_.size());
    }
}

quint32 FoldedItems::hashOf(QByteArrayView folded) const {
    return quint32(qHashBits(folded.data(), std::size_t(folded.size()), seed_));
}

const void* FoldedItems::homeOf(quint32 hash) const {
    return &slots_[homeSlot(hash, slots_.size())];
}

int* FoldedItems::findOrAddNumber(QByteArrayView line, int number) {
    int* kept = nullptr;
    findOrAddEach(
        1, [&](int) { return line; }, [&](int) { return number; },
        [&](int, int* found) { kept = found; });
    return kept;
}

void FoldedItems::prefetchBytesAt(quint32 hash) const {
    const Slot& home = *static_cast<const Slot*>(homeOf(hash));
    if (home.number != 0 && home.hash == hash)
        __builtin_prefetch(bytes_.data() + (home.place >> LengthBits));
}

int* FoldedItems::findOrAddFolded(QByteArrayView folded, quint32 hash, int number) {
    Q_ASSERT(number != 0);
    Slot& slot = slots_[slotOf(folded, hash)];
    if (slot.number != 0) return &slot.number;
    const std::size_t start = bytes_.size();
    bytes_.insert(bytes_.end(), folded.begin(), folded.end());
    slot = {(quint64(start) << LengthBits) | quint64(folded.size()), hash, number};
    if (++used_ * 2 > slots_.size()) grow();
    return nullptr;
}

// The slots move to a table twice the size by the hash each keeps; only where two
// hashes agree are the items' bytes compared again.
void FoldedItems::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.number == 0) continue;
        std::size_t at = homeSlot(slot.hash, slots_.size());
        while (slots_[at].number != 0) at = nextSlot(at, slots_.size());
        slots_[at] = slot;
    }
}

}  // namespace quorvel::oqx
