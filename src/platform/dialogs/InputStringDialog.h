// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text prompt: a title, a hint line, the prompt and one line of at most maxLength
// characters that all have a Windows-1252 byte; a character refused is said.

#include <QDialog>

class QLineEdit;

namespace quorvel {

class InputStringDialog final : public QDialog {
    Q_OBJECT
public:
    InputStringDialog(const QString& title, const QString& hint, const QString& prompt,
                      const QString& defaultText, int maxLength, QWidget* owner = nullptr);

    QLineEdit* edit() const { return edit_; }
    // The text entered once accepted; empty when cancelled.
    QString answer() const;

private:
    QLineEdit* edit_;
};

}  // namespace quorvel
