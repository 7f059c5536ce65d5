// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FreeSpaceDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorvel {

// Lists volumes with their free and total space and returns the root of the one chosen.
// mountedVolumes() gathers rows in the form the constructor takes, and the constructor turns each
// into a tree row whose first column holds the root unchanged. perform() reads that column of the
// current row back into chosen_, so its text must stay the plain root and not become a decorated
// label.
FreeSpaceDialog::FreeSpaceDialog(const QString& title, const QList<VolumeRow>& volumes,
                                 const QString& offered, QWidget* owner)
    : UtilityDialog(QStringLiteral("freeSpace"), title,
                    QCoreApplication::translate("quorvel::FreeSpaceDialog", "OK"), owner),
      volumes_(new QTreeWidget(this)) {
    volumes_->setObjectName(QStringLiteral("freeSpaceVolumes"));
    volumes_->setColumnCount(3);
    volumes_->setHeaderLabels({QCoreApplication::translate("quorvel::FreeSpaceDialog", "Volume"),
                               QCoreApplication::translate("quorvel::FreeSpaceDialog", "Free"),
                               QCoreApplication::translate("quorvel::FreeSpaceDialog", "Total")});
    volumes_->setRootIsDecorated(false);
    volumes_->setAllColumnsShowFocus(true);
    volumes_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    const QLocale locale;
    for (const VolumeRow& volume : volumes) {
        auto* row =
            new QTreeWidgetItem(volumes_, {volume.root, locale.formattedDataSize(volume.freeBytes),
                                           locale.formattedDataSize(volume.totalBytes)});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The first row becomes current as a fallback, and a row equal to offered takes over when
        // reached: with "/" and "/data/" listed and "/data/" offered, the choice moves from the
        // first to the second. The match is exact, so "/data" without its separator would leave
        // "/" current.
        if (volume.root == offered || !volumes_->currentItem()) volumes_->setCurrentItem(row);
    }
    auto* label =
        new QLabel(QCoreApplication::translate("quorvel::FreeSpaceDialog", "&Volumes:"), this);
    label->setBuddy(volumes_);
    volumes_->setAccessibleName(QCoreApplication::translate("quorvel::FreeSpaceDialog", "Volumes"));
    body()->addWidget(label);
    body()->addWidget(volumes_);
    volumes_->setFocus();
}

QList<VolumeRow> FreeSpaceDialog::mountedVolumes() {
    QList<VolumeRow> rows;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A volume that is not ready has no usable sizes to show, so it is left out.
        if (!volume.isValid() || !volume.isReady()) continue;
        QString root = QDir::toNativeSeparators(volume.rootPath());
        // Only a missing separator is added: "/data" becomes "/data/", while "/" stays as it is.
        if (!root.endsWith(QDir::separator())) root += QDir::separator();
        // bytesAvailable() is the space the current user may fill, which can be less than all the
        // free space on the volume.
        rows.append({root, volume.bytesAvailable(), volume.bytesTotal()});
    }
    return rows;
}

bool FreeSpaceDialog::perform() {
    const QTreeWidgetItem* row = volumes_->currentItem();
    // With an empty list there is no current row, so the dialog reports this and chosen_ stays
    // unchanged.
    if (!row) {
        showFailure(QCoreApplication::translate("quorvel::FreeSpaceDialog", "Choose a volume."));
        return false;
    }
    chosen_ = row->text(0);
    return true;
}

}  // namespace quorvel
