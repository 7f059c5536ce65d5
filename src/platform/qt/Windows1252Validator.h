// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An edit field's guard: no character without a Windows-1252 byte gets in, and what it
// refuses is said.

#include <QValidator>

class QLineEdit;

namespace quorvel {

// Accepts text only while every character has a Windows-1252 byte.
class Windows1252Validator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A refused keystroke or paste is said, not swallowed without a word: a beep, and a tip
// under the field naming it (by its accessible name) and its limit. Returns the tip's words.
QString sayTextRefused(QLineEdit* edit, int width);

}  // namespace quorvel
