// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FilePicker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <utility>

#include "files/FileOperations.h"
#include "files/NativePath.h"
#include "platform/dialogs/FolderCompleter.h"
#include "platform/dialogs/UtilityDialog.h"

namespace quorvel {

// Keeps a list of files in step with the folder typed above it. Each change of the text runs
// showFolder(), which opens the folder, stores it in folder_ or the reason in missing_, refills
// the list through refresh() and emits choiceChanged(). The chosen names and paths are read from
// the list and folder_ when asked for, so they always belong to the folder last opened.
FilePicker::FilePicker(const QString& name, const QString& folder,
                       QAbstractItemView::SelectionMode mode, QWidget* parent)
    : QWidget(parent),
      folderEdit_(new QLineEdit(this)),
      files_(new QListWidget(this)),
      start_(asFolder(QFileInfo(folder).absoluteFilePath())) {
    folderEdit_->setObjectName(name + QStringLiteral("Folder"));
    folderEdit_->setText(start_);
    new FolderCompleter(folderEdit_, start_);
    files_->setObjectName(name + QStringLiteral("Files"));
    files_->setSelectionMode(mode);
    files_->setMinimumHeight(180);

    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(
        labelFor(folderEdit_, QCoreApplication::translate("quorvel::FilePicker", "&Folder:"), this),
        folderEdit_);
    layout->addRow(
        labelFor(files_, QCoreApplication::translate("quorvel::FilePicker", "F&iles:"), this),
        files_);

    connect(folderEdit_, &QLineEdit::textChanged, this, &FilePicker::showFolder);
    connect(files_, &QListWidget::itemSelectionChanged, this, &FilePicker::choiceChanged);
    // The field was filled before its signal was connected, so the first listing has to be started
    // by hand.
    showFolder(start_);
}

QStringList FilePicker::chosenNames() const {
    QStringList names;
    // Going through the rows gives the names in the list's order, whatever order they were
    // selected in.
    for (int row = 0; row < files_->count(); ++row)
        if (files_->item(row)->isSelected())
            names.append(files_->item(row)->data(Qt::UserRole).toString());
    return names;
}

QStringList FilePicker::chosenPaths() const {
    QStringList paths;
    // folder() ends with a separator, so "/a/" and "b.txt" simply join to "/a/b.txt".
    for (const QString& name : chosenNames()) paths.append(folder() + name);
    return paths;
}

void FilePicker::refresh() {
    // The earlier selection goes with the rows; with a mode other than single selection, nothing
    // is selected afterwards.
    files_->clear();
    for (const QString& name : folder_.files()) {
        // Shown so that every name can be read; the exact name goes with it.
        auto* row = new QListWidgetItem(visibleText(name), files_);
        // chosenNames() reads this back instead of the row's text, which may differ from the real
        // name.
        row->setData(Qt::UserRole, name);
    }
    // One file to choose: the first is taken until another is.
    if (files_->selectionMode() == QAbstractItemView::SingleSelection && files_->count() > 0)
        files_->setCurrentRow(0);
}

void FilePicker::showFolder(const QString& text) {
    const QString typed = text.trimmed();
    // Empty text would resolve to start_ and list it, so it is made a failure here.
    Expected<OpenFolder> opened = typed.isEmpty()
                                      ? Expected<OpenFolder>(Outcome::failed(Failure::Missing, {}))
                                      : OpenFolder::open(QDir(start_).filePath(typed));
    if (opened) {
        folder_ = std::move(*opened);
        missing_.clear();
    } else {
        // The former folder is let go, so its files cannot be chosen under a field that no longer
        // names it.
        folder_ = OpenFolder();
        missing_ = QCoreApplication::translate("quorvel::FilePicker", "There is no folder ") +
                   typed + u'.';
    }
    // Comes after folder_ and missing_ are set: selecting the first row can already emit
    // choiceChanged(), and listeners must find the new state.
    refresh();
    // Emitted even when no selection changed, since the folder or the missing-folder message may
    // have.
    Q_EMIT choiceChanged();
}

}  // namespace quorvel
