// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/UtilityDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/Announcer.h"
#include "platform/qt/LineEditAccessible.h"

namespace quorvel {

// Lays out a dialog whose middle the derived class fills through body(), and runs its job. OK
// calls accept(), which clears the last failure, runs perform() and closes the dialog only on
// true. A perform() that fails calls showFailure() first, so that the reason is both shown and
// announced. The label's hidden state is the record of whether there is a failure.
UtilityDialog::UtilityDialog(const QString& name, const QString& title, const QString& okText,
                             QWidget* owner)
    : QDialog(owner),
      body_(new QVBoxLayout),
      failure_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      announcer_(new Announcer(this)) {
    installLineEditAccessibility();
    setObjectName(name);
    setWindowTitle(title);
    setAccessibleName(title);

    failure_->setObjectName(name + QStringLiteral("Failure"));
    // Its accessible name is its text. A darker red than the program's own, so that it reads at
    // WCAG AA's 4.5:1 on light greys down to 192.
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    failure_->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    failure_->hide();

    buttons_->setObjectName(name + QStringLiteral("Buttons"));
    QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    ok->setText(okText);
    // The mnemonic mark is no part of the spoken name: "&Rename" is named "Rename".
    ok->setAccessibleName(QString(okText).remove(u'&'));
    ok->setDefault(true);
    buttons_->button(QDialogButtonBox::Cancel)
        ->setAccessibleName(QCoreApplication::translate("quorvel::UtilityDialog", "Cancel"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &UtilityDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // body_ was made without a parent; adding it here gives it one, and so an owner.
    layout->addLayout(body_);
    layout->addWidget(failure_);
    layout->addWidget(buttons_);
}

void UtilityDialog::accept() {
    clearFailure();
    if (perform()) QDialog::accept();
}

QString UtilityDialog::failure() const {
    // isHidden() rather than isVisible(): a failure set before the dialog itself is shown still
    // counts.
    return failure_->isHidden() ? QString() : failure_->text();
}

void UtilityDialog::showFailure(const QString& text) {
    failure_->setText(text);
    failure_->show();
    announcer_->announce(text);
}

void UtilityDialog::clearFailure() {
    failure_->clear();
    failure_->hide();
}

QLabel* labelFor(QWidget* field, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    // Every "&" and ":" goes, not just the last: "&New name:" gives "New name".
    field->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    return label;
}

}  // namespace quorvel
