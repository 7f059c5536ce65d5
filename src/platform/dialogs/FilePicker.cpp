// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FilePicker.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "platform/dialogs/FileOperations.h"
#include "platform/dialogs/FolderCompleter.h"
#include "platform/dialogs/UtilityDialog.h"

namespace quorvel {

FilePicker::FilePicker(const QString& name, const QString& folder,
                       QAbstractItemView::SelectionMode mode, QWidget* parent)
    : QWidget(parent),
      folderEdit_(new QLineEdit(this)),
      files_(new QListWidget(this)),
      folder_(asFolder(QFileInfo(folder).absoluteFilePath())) {
    folderEdit_->setObjectName(name + QStringLiteral("Folder"));
    folderEdit_->setText(folder_);
    new FolderCompleter(folderEdit_, folder_);
    files_->setObjectName(name + QStringLiteral("Files"));
    files_->setSelectionMode(mode);
    files_->setMinimumHeight(180);

    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(labelFor(folderEdit_, QStringLiteral("&Folder:"), this), folderEdit_);
    layout->addRow(labelFor(files_, QStringLiteral("F&iles:"), this), files_);

    connect(folderEdit_, &QLineEdit::textChanged, this, &FilePicker::showFolder);
    connect(files_, &QListWidget::itemSelectionChanged, this, &FilePicker::choiceChanged);
    refresh();
}

QStringList FilePicker::chosenPaths() const {
    QStringList paths;
    for (int row = 0; row < files_->count(); ++row)
        if (files_->item(row)->isSelected()) paths.append(folder_ + files_->item(row)->text());
    return paths;
}

void FilePicker::refresh() {
    files_->clear();
    const QDir folder(folder_);
    files_->addItems(folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    // One file to choose: the first is taken until another is.
    if (files_->selectionMode() == QAbstractItemView::SingleSelection && files_->count() > 0)
        files_->setCurrentRow(0);
}

void FilePicker::showFolder(const QString& text) {
    const QFileInfo typed(QDir(folder_).filePath(text.trimmed()));
    if (text.trimmed().isEmpty() || !typed.isDir()) return;  // shown once it names a folder
    const QString folder = asFolder(typed.absoluteFilePath());
    if (folder == folder_) return;
    folder_ = folder;
    refresh();
    Q_EMIT choiceChanged();
}

}  // namespace quorvel
