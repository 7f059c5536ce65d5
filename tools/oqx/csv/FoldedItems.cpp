// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/csv/FoldedItems.h"

#include <QHashFunctions>
#include <bit>

#include "core/CaseFold.h"
#include "core/IndexItem.h"

namespace quorvel::oqx {

namespace {

// Room for twice the items expected keeps the probe sequences short.
std::size_t slotCountFor(int items) {
    return std::bit_ceil(std::size_t(qMax(items, 8)) * 2);
}

}  // namespace

FoldedItems::FoldedItems(int expected)
    : slots_(slotCountFor(expected)), seed_(QHashSeed::globalSeed()) {
    bytes_.reserve(std::size_t(qMax(expected, 0)) * RecordLength);
    offsets_.reserve(std::size_t(qMax(expected, 0)) + 1);
    offsets_.push_back(0);
    numbers_.reserve(std::size_t(qMax(expected, 0)));
}

QByteArrayView FoldedItems::folded(int index) const {
    const std::size_t i = std::size_t(index);
    return {bytes_.data() + offsets_[i], offsets_[i + 1] - offsets_[i]};
}

// The slot holding the item equal to folded, or else the empty slot where it would go.
std::size_t FoldedItems::slotOf(QByteArrayView folded) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = qHashBits(folded.data(), std::size_t(folded.size()), seed_) & mask;
    while (slots_[slot] != 0 && this->folded(slots_[slot] - 1) != folded) slot = (slot + 1) & mask;
    return slot;
}

int FoldedItems::findOrAdd(QByteArrayView line, int number) {
    // Fold the line straight into the buffer; it is taken back when it is a repeat.
    const std::size_t start = bytes_.size();
    bytes_.resize(start + std::size_t(line.size()));
    foldLowerCopy(line.data(), line.size(), bytes_.data() + start);
    const QByteArrayView candidate(bytes_.data() + start, line.size());
    const std::size_t slot = slotOf(candidate);
    if (slots_[slot] != 0) {
        bytes_.resize(start);
        return numbers_[std::size_t(slots_[slot] - 1)];
    }
    offsets_.push_back(qsizetype(bytes_.size()));
    numbers_.push_back(number);
    slots_[slot] = int(numbers_.size());
    if (numbers_.size() * 2 > slots_.size()) grow();
    return 0;
}

void FoldedItems::grow() {
    slots_.assign(slots_.size() * 2, 0);
    for (std::size_t i = 0; i < numbers_.size(); ++i) slots_[slotOf(folded(int(i)))] = int(i + 1);
}

}  // namespace quorvel::oqx
