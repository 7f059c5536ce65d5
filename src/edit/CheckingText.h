// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Checking ... File #n", the status text of a walk over the items, written again in place
// for each item, so that a walk over 16000 items builds no string for each of them.

#include <QString>

namespace quorvel {

class CheckingText {
public:
    CheckingText();
    // The text for item n (n >= 0), valid until the next call.
    const QString& forItem(int n);

private:
    qsizetype prefixSize_;  // the text before the number, in the user's language
    QString text_;          // the text for item number_
    int number_ = 0;
};

}  // namespace quorvel
