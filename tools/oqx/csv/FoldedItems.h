// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The duplicate rule for export and import: an item repeats an earlier one when the two are
// equal letter case aside. The items are kept folded to lower case in one buffer and found
// by their hash, so checking 16000 items allocates a few times, not once for each.

#include <QByteArrayView>
#include <vector>

namespace quorvel::oqx {

class FoldedItems {
public:
    explicit FoldedItems(int expected);

    // The number given with an earlier item equal to line letter case aside; 0 when there
    // is none, and then line is kept with number (which must not be 0).
    int findOrAdd(QByteArrayView line, int number);

private:
    QByteArrayView folded(int index) const;
    std::size_t slotOf(QByteArrayView folded) const;
    void grow();

    std::vector<char> bytes_;         // the folded items, one after the other
    std::vector<qsizetype> offsets_;  // where each begins in bytes_, and the end after the last
    std::vector<int> numbers_;
    std::vector<int> slots_;  // 1 + the index of the item there, 0 for none
    std::size_t seed_;
};

}  // namespace quorvel::oqx
