// SPDX-License-Identifier: GPL-3.0-or-later
// The record functions on arbitrary bytes: composing a line, both folds, the field
// match, duplicates, compaction, the sort as a sorted permutation, and the Windows-1252
// round trip. Input: one byte choosing field and order, then '\0'-separated texts.

#include <QList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/CaseFold.h"
#include "core/FieldMatch.h"
#include "core/IndexItem.h"
#include "core/IndexStore.h"
#include "core/ItemSort.h"
#include "core/Windows1252.h"

using namespace quorvel;

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "record rule broken: %s\n", what);
        std::abort();
    }
}

// The lower case by the program's ranges: 65-90 and 192-222 become the bytes 32 above.
QByteArray modelLower(QByteArrayView text) {
    QByteArray lower = text.toByteArray();
    for (char& byte : lower) {
        const auto c = uchar(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222)) byte = char(c + 32);
    }
    return lower;
}

bool sameFolded(QByteArrayView a, QByteArrayView b) {
    return modelLower(a) == modelLower(b);
}

// "*" matches every item; otherwise the folded query anywhere in the folded field.
bool modelMatch(QByteArrayView line, FieldWindow window, QByteArrayView query) {
    if (query == "*") return true;
    return modelLower(windowText(line, window)).contains(modelLower(query));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t settings = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QList<QByteArray> texts = rest.split('\0');
    while (texts.size() < 4) texts.append(QByteArray());

    // Composing: always one item's width, whatever the texts.
    const PageRule rule = settings & 1 ? PageRule::AsTyped : PageRule::Numeric;
    const QByteArray line = composeLine(texts[0], texts[1], texts[2], texts[3], rule);
    require(line.size() == RecordLength, "a composed line is 75 bytes");
    if (rule == PageRule::Numeric)
        require(line.sliced(PageWindow.offset) == numericPage(texts[3]),
                "the numeric page columns");
    require(numericPage(texts[3]).size() == PageWindow.length, "a numeric page is 3 columns");

    // Folds: same length, settled after one pass, and by the model above.
    for (const QByteArray& text : texts) {
        const QByteArray lower = foldLower(text);
        require(lower.size() == text.size() && foldLower(lower) == lower, "foldLower settles");
        require(lower == modelLower(text), "foldLower by the model");
        const QByteArray upper = foldUpper(QByteArrayView(text));
        require(upper.size() == text.size() && foldUpper(QByteArrayView(upper)) == upper,
                "foldUpper settles");
        require(foldLower(upper) == lower, "both folds agree");
    }

    // Windows-1252: every byte survives the way to text and back.
    const QString shown = fromWindows1252(rest);
    require(shown.size() == rest.size(), "one character a byte");
    require(toWindows1252(shown) == rest, "the round trip keeps every byte");

    // The match, on the composed line and on the texts as lines of any length.
    const FieldKind kind = FieldKind(1 + (settings >> 1) % 3);
    const FieldWindow window = fieldWindow(kind);
    const QByteArray query = texts[settings >> 5 & 3].left(window.length + 2);
    const FieldMatcher matcher(window, query);
    require(matcher.matches(line) == modelMatch(line, window, query), "the match on an item");
    for (const QByteArray& text : texts)
        require(matcher.matches(text) == modelMatch(text, window, query), "the match on a line");

    // A store of 75-byte items cut from the input, some marked.
    IndexStore store;
    store.initialise(300'300);
    std::vector<QByteArray> items;
    for (qsizetype at = 0; at + RecordLength <= rest.size() && items.size() < 200; at += 17) {
        QByteArray item = rest.mid(at, RecordLength);
        if (uchar(item[1]) % 5 == 0) item[0] = DeletedMark;
        items.push_back(item);
        require(store.append(item), "append");
    }
    for (const QByteArray& item : items)
        require(store.isDuplicate(foldUpper(QByteArrayView(item))), "a folded copy is a duplicate");
    const QByteArray other = QByteArray(RecordLength, '\x01');
    const bool hasOther = std::any_of(items.begin(), items.end(),
                                      [&](const QByteArray& i) { return sameFolded(i, other); });
    require(store.isDuplicate(other) == hasOther, "a duplicate only of what is held");

    std::vector<QByteArray> kept;
    for (const QByteArray& item : items)
        if (!isMarkedDeleted(item)) kept.push_back(item);
    store.compact();
    require(store.itemCount() == int(kept.size()), "compaction's count");
    for (int n = 1; n <= store.itemCount(); ++n)
        require(store.itemLine(n) == kept[std::size_t(n - 1)], "compaction keeps the order");

    const SortOrder order = settings & 0x10 ? SortOrder::Descending : SortOrder::Ascending;
    sortItems(store, kind, order);
    const int offset = sortKeyOffset(kind);
    std::vector<QByteArray> sorted;
    for (int n = 1; n <= store.itemCount(); ++n) {
        sorted.push_back(store.itemLine(n));
        if (n > 1) {
            const int c = compareFrom(store.lineView(n - 1), store.lineView(n), offset);
            require(order == SortOrder::Ascending ? c <= 0 : c >= 0, "the sort orders");
        }
    }
    std::sort(kept.begin(), kept.end());
    std::sort(sorted.begin(), sorted.end());
    require(sorted == kept, "the sort is a permutation");
    return 0;
}
