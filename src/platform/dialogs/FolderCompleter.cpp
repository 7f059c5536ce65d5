// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FolderCompleter.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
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

bool FolderCompleter::eventFilter(QObject* watched, QEvent* event) {
    // The open list would take Enter for itself, and the user would press it twice.
    // (Asking for the list makes it, so only for a key.)
    if (event->type() == QEvent::KeyPress && watched == popup() && popup()->isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QModelIndex chosen = popup()->currentIndex();
            const bool picked = chosen.isValid() && popup()->selectionModel()->isSelected(chosen);
            popup()->hide();
            auto* edit = static_cast<QLineEdit*>(widget());
            // The list shows the completion model, filtered as the user types: its rows are
            // not the rows of the folders' model that pathFromIndex reads.
            const auto* shown = qobject_cast<QAbstractProxyModel*>(completionModel());
            if (picked && shown) edit->setText(pathFromIndex(shown->mapToSource(chosen)));
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(edit, &again);  // unused by the field, on to the dialog
            return true;
        }
    }
    return QCompleter::eventFilter(watched, event);
}

}  // namespace quorvel
