// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FileSelectDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QTreeView>

#include "platform/qt/LineEditAccessible.h"

namespace quorvel {
namespace {

// The library's provider guesses a file's type from its first bytes, and reading some files
// (a device under /proc, a file on a dead network share) never returns. This one goes by
// the entry's kind and name alone. The file system model also calls it from its own thread:
// it holds nothing but icons made up front.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    NameOnlyIconProvider()
        : drive_(QFileIconProvider::icon(Drive)),
          folder_(QFileIconProvider::icon(Folder)),
          file_(QFileIconProvider::icon(File)) {}

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return drive_;
        return info.isDir() ? folder_ : file_;
    }

    QString type(const QFileInfo& info) const override {
        if (info.isRoot()) return QCoreApplication::translate("quorvel::FileSelectDialog", "Drive");
        if (info.isDir()) return QCoreApplication::translate("quorvel::FileSelectDialog", "Folder");
        const QMimeType byName =
            QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        if (!byName.isDefault()) return byName.comment();
        // An extension nobody registered, such as the program's own: "OQX File".
        const QString extension = info.suffix().toUpper();
        return extension.isEmpty()
                   ? QCoreApplication::translate("quorvel::FileSelectDialog", "File")
                   : extension + QCoreApplication::translate("quorvel::FileSelectDialog", " File");
    }

private:
    QIcon drive_, folder_, file_;
};

// One provider for every dialog: a dialog does not own the one it is given.
NameOnlyIconProvider& iconProvider() {
    static NameOnlyIconProvider provider;
    return provider;
}

// The name field's completion list closes when it has nothing to offer (it would stay open,
// empty, over the file-type field), and Escape pressed in it cancels the dialog instead of
// only closing the list.
class CompletionGuard final : public QObject {
public:
    CompletionGuard(QFileDialog& dialog, QCompleter& completer)
        : QObject(&dialog), dialog_(dialog), completer_(completer) {
        // The completer filters the list's events too; a filter installed later runs first.
        completer.popup()->installEventFilter(this);
        QAbstractItemModel* shown = completer.completionModel();
        const auto check = [this] { closeIfEmpty(); };
        connect(shown, &QAbstractItemModel::rowsRemoved, this, check, Qt::QueuedConnection);
        connect(shown, &QAbstractItemModel::modelReset, this, check, Qt::QueuedConnection);
        connect(shown, &QAbstractItemModel::layoutChanged, this, check, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(this, &CompletionGuard::closeIfEmpty, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            completer_.popup()->hide();
            dialog_.reject();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void closeIfEmpty() {
        QAbstractItemView* list = completer_.popup();
        if (list->isVisible() && completer_.completionCount() == 0) list->hide();
    }

    QFileDialog& dialog_;
    QCompleter& completer_;
};

// Sizes and types in full; the name takes the rest of the width.
void fitColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details) return;
    QHeaderView* header = details->header();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

}  // namespace

QFileDialog* makeFileSelectDialog(QWidget* owner, const QString& startDirectory,
                                  const QString& name, const QString& title,
                                  const QString& defaultExtension, FileMode mode) {
    // A dialog starts listing the directory it is made with at once, with the library's
    // provider: the root holds folders, which it types without reading anything. The start
    // directory is listed only once the provider is ours.
    installLineEditAccessibility();
    auto* dialog = new QFileDialog(owner, title, QDir::rootPath());
    dialog->setObjectName(QStringLiteral("fileSelect"));
    dialog->setAccessibleName(title);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(&iconProvider());
    dialog->setDirectory(startDirectory);
    if (mode == FileMode::Write) {
        // Write accepts an existing file without asking: the program asks itself.
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    if (!defaultExtension.isEmpty()) {
        // Only a name to write gets the extension; Read takes any file by the name typed.
        if (mode == FileMode::Write) dialog->setDefaultSuffix(defaultExtension);
        dialog->setNameFilters(
            {defaultExtension.toUpper() +
                 QCoreApplication::translate("quorvel::FileSelectDialog", " files (*.") +
                 defaultExtension + u')',
             QCoreApplication::translate("quorvel::FileSelectDialog", "All files (*)")});
    }
    if (!name.isEmpty()) dialog->selectFile(name);

    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (nameEdit && nameEdit->completer()) new CompletionGuard(*dialog, *nameEdit->completer());
    fitColumns(*dialog);
    return dialog;
}

}  // namespace quorvel
