// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/AboutDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "shell/widgets/Pictures.h"

namespace quorvel {

// Builds the about box from two strings and a picture: the labels are filled first, then laid out
// with the icon at the left, the texts beside it and OK below. The widgets are children of the
// dialog, which deletes them, and the accessors read back what the labels hold.
AboutDialog::AboutDialog(const QString& appText, const QString& otherText, QWidget* owner)
    : QDialog(owner),
      iconLabel_(new QLabel(this)),
      firstLine_(new QLabel(this)),
      otherText_(new QLabel(this)) {
    // The first # splits the text: "Quorvel v6.0#Name" gives the title "Quorvel v6.0" and the
    // first line "Name"; a later # stays in the first line.
    const qsizetype hash = appText.indexOf(u'#');
    const QString title = hash < 0 ? appText : appText.left(hash);
    setObjectName(QStringLiteral("aboutBox"));
    setAccessibleName(title);
    setWindowTitle(title);

    const QPixmap icon = pngPicture(iconPath());
    iconLabel_->setObjectName(QStringLiteral("aboutIcon"));
    iconLabel_->setPixmap(icon);
    // Without a picture the label is hidden, so the layout gives it no room.
    iconLabel_->setVisible(!icon.isNull());
    iconLabel_->setAlignment(Qt::AlignTop);

    firstLine_->setObjectName(QStringLiteral("aboutFirstLine"));
    // Left to itself, QLabel would guess the format and show text that looks like HTML as markup.
    firstLine_->setTextFormat(Qt::PlainText);
    firstLine_->setText(hash < 0 ? QString() : appText.mid(hash + 1));
    QFont bold = firstLine_->font();
    bold.setBold(true);
    firstLine_->setFont(bold);

    otherText_->setObjectName(QStringLiteral("aboutOtherText"));
    otherText_->setTextFormat(Qt::PlainText);
    otherText_->setText(otherText);

    // The standard OK button's text, as Qt translates it, without its standard icon: making
    // that icon loads every image plugin and the SVG library before the first window.
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QCoreApplication::translate("QPlatformTheme", "OK"),
                       QDialogButtonBox::AcceptRole);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(firstLine_);
    texts->addWidget(otherText_);
    texts->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(iconLabel_);
    body->addSpacing(12);
    body->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // Holds the dialog at its size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString AboutDialog::firstLine() const {
    return firstLine_->text();
}

QString AboutDialog::otherText() const {
    return otherText_->text();
}

bool AboutDialog::hasIcon() const {
    // Asks the pixmap, not isVisible(), which is false until the dialog is shown.
    return !iconLabel_->pixmap().isNull();
}

}  // namespace quorvel
