// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/InputStringDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/qt/Announcer.h"
#include "platform/qt/LineEditAccessible.h"
#include "platform/qt/Windows1252Validator.h"

namespace quorvel {

// Builds a modal one-line prompt and hands back what was typed. The constructor sets up the edit
// field with its validator, length limit and starting text, then wires the buttons to QDialog's
// accept and reject. The caller runs the dialog and afterwards asks answer(), which depends on the
// result code that the buttons left behind.
InputStringDialog::InputStringDialog(const QString& title, const QString& hint,
                                     const QString& prompt, const QString& defaultText,
                                     int maxLength, QWidget* owner)
    : QDialog(owner), edit_(new QLineEdit(this)) {
    installLineEditAccessibility();
    auto* announcer = new Announcer(this);
    setObjectName(QStringLiteral("inputString"));
    setAccessibleName(title);
    setWindowTitle(title);

    auto* hintLabel = new QLabel(hint, this);
    hintLabel->setObjectName(QStringLiteral("inputStringHint"));
    hintLabel->setTextFormat(Qt::PlainText);
    hintLabel->setWordWrap(true);
    // An empty hint is hidden, so it takes no room in the layout.
    hintLabel->setVisible(!hint.isEmpty());
    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setObjectName(QStringLiteral("inputStringPrompt"));
    promptLabel->setTextFormat(Qt::PlainText);
    promptLabel->setBuddy(edit_);

    edit_->setObjectName(QStringLiteral("inputStringEdit"));
    edit_->setAccessibleName(prompt);
    edit_->setValidator(new Windows1252Validator(edit_));
    // At least one character can be typed: a maxLength of 0 or less becomes 1.
    edit_->setMaxLength(std::max(1, maxLength));
    connect(edit_, &QLineEdit::inputRejected, this,
            [this, announcer] { sayTextRefused(edit_, edit_->maxLength(), announcer); });
    // The limit is already in force, so a longer default text is cut: 12 characters with a limit
    // of 8 leave the first 8.
    edit_->setText(defaultText);
    edit_->selectAll();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("inputStringButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* line = new QHBoxLayout;
    line->addWidget(promptLabel);
    line->addWidget(edit_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hintLabel);
    layout->addLayout(line);
    layout->addWidget(buttons);
}

// An accepted empty field and a cancelled dialog both give an empty string.
QString InputStringDialog::answer() const {
    return result() == Accepted ? edit_->text() : QString();
}

}  // namespace quorvel
