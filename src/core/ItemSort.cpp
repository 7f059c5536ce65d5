// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ItemSort.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quorvel {

int compareFrom(QByteArrayView a, QByteArrayView b, int offset) {
    const QByteArrayView keyA = a.size() > offset ? a.sliced(offset) : QByteArrayView();
    const QByteArrayView keyB = b.size() > offset ? b.sliced(offset) : QByteArrayView();
    const qsizetype common = std::min(keyA.size(), keyB.size());
    if (common > 0) {
        // memcmp compares as unsigned char, which is the order wanted.
        const int byBytes = std::memcmp(keyA.data(), keyB.data(), std::size_t(common));
        if (byBytes != 0) return byBytes;
    }
    if (keyA.size() == keyB.size()) return 0;
    return keyA.size() < keyB.size() ? -1 : 1;
}

namespace {

// The classic in-place quicksort, run on the item numbers rather than the items: each
// swap moves two numbers instead of two 81-byte slots, and each compare reads the lines
// where they lie. The swaps are the same as on the items, so the order is the same; the
// items are moved into it once at the end.
class Quicksort {
public:
    Quicksort(const IndexStore& store, int offset, SortOrder order)
        : offset_(offset), descending_(order == SortOrder::Descending) {
        lines_.reserve(std::size_t(store.itemCount()) + 1);
        lines_.emplace_back();
        for (int n = 1; n <= store.itemCount(); ++n) lines_.push_back(store.lineView(n));
        order_.resize(lines_.size());
        for (std::size_t n = 0; n < order_.size(); ++n) order_[n] = int(n);
    }

    // Partitions lo..hi around the middle line. The smaller part is sorted by a nested
    // call and the larger by continuing here, which keeps the nesting below
    // log2(itemCount); the parts are disjoint, so the order in which they are done does
    // not change the result.
    void sort(int lo, int hi) {
        while (lo < hi) {
            if (hi - lo == 1) {
                if (before(line(hi), line(lo))) swap(lo, hi);
                return;
            }
            const QByteArrayView pivot = line((lo + hi) / 2);
            int i = lo;
            int j = hi;
            do {
                while (before(line(i), pivot)) ++i;
                while (before(pivot, line(j))) --j;
                if (i <= j) {
                    swap(i, j);
                    ++i;
                    --j;
                }
            } while (i <= j);

            if (j - lo < hi - i) {
                if (lo < j) sort(lo, j);
                lo = i;
            } else {
                if (i < hi) sort(i, hi);
                hi = j;
            }
        }
    }

    // Puts the items in the order found, following each cycle of the permutation.
    void apply(IndexStore& store) const {
        const std::size_t count = order_.size();
        std::vector<int> itemAt(count);  // the original item now at each position
        std::vector<int> positionOf(count);
        for (std::size_t n = 0; n < count; ++n) itemAt[n] = positionOf[n] = int(n);
        for (int p = 1; p < int(count); ++p) {
            const int wanted = order_[std::size_t(p)];
            const int from = positionOf[std::size_t(wanted)];
            if (from == p) continue;
            store.swapItems(p, from);
            const int displaced = itemAt[std::size_t(p)];
            itemAt[std::size_t(from)] = displaced;
            positionOf[std::size_t(displaced)] = from;
            itemAt[std::size_t(p)] = wanted;
            positionOf[std::size_t(wanted)] = p;
        }
    }

private:
    QByteArrayView line(int position) const {
        return lines_[std::size_t(order_[std::size_t(position)])];
    }
    void swap(int a, int b) { std::swap(order_[std::size_t(a)], order_[std::size_t(b)]); }

    // True when a comes before b in the chosen order.
    bool before(QByteArrayView a, QByteArrayView b) const {
        const int comparison = compareFrom(a, b, offset_);
        return descending_ ? comparison > 0 : comparison < 0;
    }

    int offset_;
    bool descending_;
    std::vector<QByteArrayView> lines_;  // item n's line at n, as it was before the sort
    std::vector<int> order_;             // the item at each position, as sorted so far
};

}  // namespace

void sortItems(IndexStore& store, FieldKind kind, SortOrder order) {
    if (store.itemCount() < 2) return;
    Quicksort sort(store, sortKeyOffset(kind), order);
    sort.sort(1, store.itemCount());
    sort.apply(store);
}

}  // namespace quorvel
