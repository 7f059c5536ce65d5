// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An edit field's guard: no character without a Windows-1252 byte gets in, and what it
// refuses is said.

#include <QChar>
#include <QValidator>

class QLineEdit;

namespace quorvel {

class Announcer;

// Accepts text only while every character has a Windows-1252 byte.
class Windows1252Validator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

    // The first character without a Windows-1252 byte in the text last refused, once: a
    // second call gives the null character until the next refusal.
    QChar takeRefused() const;

private:
    mutable QChar refused_;
};

// A refused keystroke or paste is said, not swallowed without a word: a beep, and a tip
// under the field naming it (by its accessible name) and the rule the text broke: its
// length, or a character outside the Western set. The tip's words are said to a screen
// reader, after "Refused. ", through the announcer when one is given. Returns the tip's words.
QString sayTextRefused(QLineEdit* edit, int width, Announcer* announcer);

}  // namespace quorvel
