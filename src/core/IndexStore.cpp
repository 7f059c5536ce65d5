// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IndexStore.h"

#include <algorithm>
#include <limits>

#include "core/CaseFold.h"

namespace quorvel {

// Every slot holds NumberedLineLength bytes, enough for an item and for a found-list line.
// A longer line (only a corrupted line from a file can be longer, up to 261 bytes) keeps
// its true length in lengths_ but only its first NumberedLineLength bytes: the check
// rejects such a store by its length, and the reader empties it, so the lost bytes are
// never shown or written.

static_assert(CapacityCeiling * (NumberedLineLength + sizeof(quint16)) <= 2 * 1024 * 1024,
              "a full store stays within 2 MB");

int IndexStore::capacityFor(qint64 freeBytes) {
    const qint32 free =
        qint32(std::clamp<qint64>(freeBytes, 0, std::numeric_limits<qint32>::max()));
    const qint32 items = (free / 2 / RecordLength - 1) / 1000 * 1000;
    return std::min(items, CapacityCeiling);
}

void IndexStore::initialise(qint64 freeBytes) {
    capacity_ = capacityFor(freeBytes);
    // Default-initialised: not written, so the pages stay untouched until a slot is taken.
    table_.reset(new char[std::size_t(capacity_) * NumberedLineLength]);
    lengths_.reset(new quint16[std::size_t(capacity_)]);
    itemCount_ = 0;
}

IndexStore::IndexStore(const IndexStore& other) {
    *this = other;
}

IndexStore& IndexStore::operator=(const IndexStore& other) {
    if (this == &other) return *this;
    capacity_ = other.capacity_;
    itemCount_ = other.itemCount_;
    table_.reset(new char[std::size_t(capacity_) * NumberedLineLength]);
    lengths_.reset(new quint16[std::size_t(capacity_)]);
    std::copy_n(other.table_.get(), std::size_t(itemCount_) * NumberedLineLength, table_.get());
    std::copy_n(other.lengths_.get(), std::size_t(itemCount_), lengths_.get());
    return *this;
}

// The table keeps its room; a slot is written whole (padded with blanks) whenever it is
// taken again, so nothing of an earlier item can show through.
void IndexStore::clearAll() {
    itemCount_ = 0;
}

void IndexStore::beginReplace() {
    clearAll();
}

bool IndexStore::takeLine(QByteArrayView line) {
    if (itemCount_ >= capacity_) return false;
    ++itemCount_;
    put(itemCount_, line);
    return true;
}

QByteArray IndexStore::itemLine(int n) const {
    return lineView(n).toByteArray();
}

QByteArrayView IndexStore::lineView(int n) const {
    if (!holds(n)) return {};
    return QByteArrayView(slot(n), std::min<int>(lengths_[n - 1], NumberedLineLength));
}

QByteArray IndexStore::fieldText(int n, FieldKind kind) const {
    return windowText(lineView(n), fieldWindow(kind)).toByteArray();
}

QByteArray IndexStore::pageText(int n) const {
    return windowText(lineView(n), PageWindow).toByteArray();
}

bool IndexStore::append(QByteArrayView line) {
    if (itemCount_ >= capacity_) return false;
    ++itemCount_;
    put(itemCount_, line);
    return true;
}

void IndexStore::replace(int n, QByteArrayView line) {
    if (!holds(n)) return;
    put(n, line);
}

bool IndexStore::isDuplicate(QByteArrayView line) const {
    const QByteArray candidate = foldLower(line);
    char folded[NumberedLineLength];
    for (int n = 1; n <= itemCount_; ++n) {
        if (lineLength(n) != candidate.size()) continue;
        const QByteArrayView item = lineView(n);
        std::copy_n(item.data(), item.size(), folded);
        foldLowerInPlace(folded, item.size());
        if (QByteArrayView(folded, item.size()) == candidate) return true;
    }
    return false;
}

void IndexStore::compact() {
    int kept = 0;
    for (int n = 1; n <= itemCount_; ++n) {
        if (isMarkedDeleted(lineView(n))) continue;
        ++kept;
        if (kept != n) {
            std::copy_n(slot(n), NumberedLineLength, slot(kept));
            lengths_[kept - 1] = lengths_[n - 1];
        }
    }
    itemCount_ = kept;
}

void IndexStore::writeFoundLine(int position, int itemNumber) {
    Q_ASSERT_X(position >= 1 && position <= itemNumber, "IndexStore",
               "a found line may only go where an item was already read");
    if (!holds(itemNumber) || position < 1 || position > itemNumber) return;
    put(position, numberedLine(itemNumber, lineView(itemNumber)));
}

void IndexStore::endFoundList(int count) {
    itemCount_ = std::clamp(count, 0, itemCount_);
}

void IndexStore::swapItems(int a, int b) {
    if (a == b || !holds(a) || !holds(b)) return;
    std::swap_ranges(slot(a), slot(a) + NumberedLineLength, slot(b));
    std::swap(lengths_[a - 1], lengths_[b - 1]);
}

bool IndexStore::holds(int n) const {
    Q_ASSERT_X(n >= 1 && n <= itemCount_, "IndexStore", "item number out of range");
    return n >= 1 && n <= itemCount_;
}

void IndexStore::put(int n, QByteArrayView line) {
    const qsizetype stored = std::min<qsizetype>(line.size(), NumberedLineLength);
    char* target = slot(n);
    std::copy_n(line.data(), stored, target);
    std::fill(target + stored, target + NumberedLineLength, ' ');
    lengths_[n - 1] =
        quint16(std::min<qsizetype>(line.size(), std::numeric_limits<quint16>::max()));
}

char* IndexStore::slot(int n) {
    return table_.get() + std::size_t(n - 1) * NumberedLineLength;
}

const char* IndexStore::slot(int n) const {
    return table_.get() + std::size_t(n - 1) * NumberedLineLength;
}

}  // namespace quorvel
