// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FilePicker.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "files/FileOperations.h"
#include "files/NativePath.h"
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

namespace {

// The folder's files (and links to files) by their exact names, whatever bytes they hold,
// in the order of their shown names with letter case aside.
QStringList filesOf(const QString& folder) {
    QStringList names;
    const QByteArray native = encodeNativePath(folder);
    DIR* listing = ::opendir(native.constData());
    if (!listing) return names;
    while (const dirent* entry = ::readdir(listing)) {
        struct stat status {};
        if (::fstatat(::dirfd(listing), entry->d_name, &status, 0) != 0) continue;
        if (entry->d_name[0] == '.') continue;  // hidden, as the system's own listings keep them
        if (S_ISREG(status.st_mode)) names.append(decodeNativePath(entry->d_name));
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = visibleText(a).compare(visibleText(b), Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

}  // namespace

QStringList FilePicker::chosenPaths() const {
    QStringList paths;
    for (int row = 0; row < files_->count(); ++row)
        if (files_->item(row)->isSelected())
            paths.append(folder_ + files_->item(row)->data(Qt::UserRole).toString());
    return paths;
}

void FilePicker::refresh() {
    files_->clear();
    for (const QString& name : filesOf(folder_)) {
        // Shown so that every name can be read; the exact name goes with it.
        auto* row = new QListWidgetItem(visibleText(name), files_);
        row->setData(Qt::UserRole, name);
    }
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
