// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An edit field's guard: no character without a Windows-1252 byte gets in.

#include <QValidator>

namespace quorvel {

// Accepts text only while every character has a Windows-1252 byte.
class Windows1252Validator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace quorvel
