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
    bool matches(QByteArrayView line) const;

private:
    FieldWindow window_;
    QByteArray folded_;
    QByteArray otherCase_;  // for each byte of folded_, the other byte that folds to it
    bool matchAll_;
};

}  // namespace quorvel
