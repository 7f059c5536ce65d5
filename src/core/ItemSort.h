// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sort of the store on one field: byte order from the field's column to the end.

#include "core/IndexStore.h"

namespace quorvel {

enum class SortOrder { Ascending, Descending };

// <0, 0, >0 comparing the two lines from offset on, as unsigned bytes.
int compareFrom(QByteArrayView a, QByteArrayView b, int offset);

// In-place quicksort of items 1..itemCount (middle pivot, not stable).
void sortItems(IndexStore& store, FieldKind kind, SortOrder order);

}  // namespace quorvel
