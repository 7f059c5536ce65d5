// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FolderCompleter.h"

#include <QDir>
#include <QLineEdit>
#include <QStringListModel>

namespace quorvel {

FolderCompleter::FolderCompleter(QLineEdit* edit, const QString& baseFolder)
    : QCompleter(edit), folders_(new QStringListModel(this)), baseFolder_(baseFolder) {
    setModel(folders_);
    setCaseSensitivity(Qt::CaseSensitive);
    setCompletionMode(QCompleter::PopupCompletion);
    edit->setCompleter(this);
    connect(edit, &QLineEdit::textEdited, this, &FolderCompleter::offerFor);
}

void FolderCompleter::offerFor(const QString& text) {
    // The folder typed up to its last separator is the one whose folders are offered.
    const qsizetype cut = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(QDir::separator()));
    const QString typedFolder = cut < 0 ? QString() : text.left(cut + 1);
    if (typedFolder == listed_ && !folders_->stringList().isEmpty()) return;
    listed_ = typedFolder;
    const QDir folder(QDir(baseFolder_).filePath(typedFolder));
    QStringList offers;
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        offers.append(typedFolder + name + QDir::separator());
    folders_->setStringList(offers);
}

}  // namespace quorvel
