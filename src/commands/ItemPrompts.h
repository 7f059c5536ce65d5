// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two prompts of the editing and printing commands: an item number, and the text to
// look for in one field.

#include <QString>
#include <optional>

#include "commands/App.h"
#include "core/IndexItem.h"

namespace quorvel {

// Asks for an item number between 1 and the item count under the command title `title`;
// returns the answer as typed, possibly empty. The caller checks it (checkedItemNumber).
QString askItemNumber(App& app, const QString& title, const QString& prompt,
                      const QString& initialText);

// The answer's item number when the library's range check accepts it for 1..itemCount.
std::optional<int> checkedItemNumber(App& app, const QString& answer);

struct SearchQuery {
    QString text;        // as typed, blanks kept; empty when nothing was entered
    FieldWindow window;  // where in the item line the field lies
};

// Asks for the text to look for in the field, under "QuorvelW - " + the command title.
SearchQuery askSearchText(App& app, FieldKind field);

}  // namespace quorvel
