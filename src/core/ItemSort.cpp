// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ItemSort.h"

#include <algorithm>
#include <cstring>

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

class Quicksort {
public:
    Quicksort(IndexStore& store, int offset, SortOrder order)
        : store_(store), offset_(offset), descending_(order == SortOrder::Descending) {}

    // Partitions lo..hi around a copy of the middle line, as the classic in-place
    // quicksort does. The smaller part is sorted by a nested call and the larger by
    // continuing here, which keeps the nesting below log2(itemCount); the parts are
    // disjoint, so the order in which they are done does not change the result.
    void sort(int lo, int hi) {
        while (lo < hi) {
            if (hi - lo == 1) {
                if (before(store_.lineView(hi), store_.lineView(lo))) store_.swapItems(lo, hi);
                return;
            }
            const QByteArray pivot = store_.itemLine((lo + hi) / 2);
            int i = lo;
            int j = hi;
            do {
                while (before(store_.lineView(i), pivot)) ++i;
                while (before(pivot, store_.lineView(j))) --j;
                if (i <= j) {
                    store_.swapItems(i, j);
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

private:
    // True when a comes before b in the chosen order.
    bool before(QByteArrayView a, QByteArrayView b) const {
        const int comparison = compareFrom(a, b, offset_);
        return descending_ ? comparison > 0 : comparison < 0;
    }

    IndexStore& store_;
    int offset_;
    bool descending_;
};

}  // namespace

void sortItems(IndexStore& store, FieldKind kind, SortOrder order) {
    if (store.itemCount() < 2) return;
    Quicksort(store, sortKeyOffset(kind), order).sort(1, store.itemCount());
}

}  // namespace quorvel
