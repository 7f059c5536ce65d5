// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field match rule of Modify and Find: case-blind substring in a field's window.

#include <QByteArray>
#include <QByteArrayView>

#include "core/IndexItem.h"

namespace quorvel {

class FieldMatcher {
public:
    FieldMatcher(FieldWindow window, QByteArrayView query);  // folds the query once
    // Where the processor has 16-byte vectors, all the starts of a field are tried at once
    // on the query's first and last byte; the rest is compared only where both agree.
    bool matches(QByteArrayView line) const;
    // The same rule, one start at a time: the reference the fast path is tested against,
    // and the path where there are no vectors.
    bool matchesPlain(QByteArrayView line) const;

private:
    FieldWindow window_;
    QByteArray folded_;
    QByteArray otherCase_;  // for each byte of folded_, the other byte that folds to it
    bool matchAll_;
};

}  // namespace quorvel
