// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FREE: the mounted volumes with their free and total sizes; the chosen one is the answer.

#include "platform/dialogs/UtilityDialog.h"

class QTreeWidget;

namespace quorvel {

struct VolumeRow {
    QString root;  // ends with a separator
    qint64 freeBytes = 0;
    qint64 totalBytes = 0;
};

class FreeSpaceDialog final : public UtilityDialog {
    Q_OBJECT
public:
    // The offered volume is selected (else the first).
    FreeSpaceDialog(const QString& title, const QList<VolumeRow>& volumes, const QString& offered,
                    QWidget* owner = nullptr);

    QTreeWidget* volumeList() const { return volumes_; }
    // The root of the chosen volume once accepted.
    QString chosen() const { return chosen_; }

    // The volumes mounted now.
    static QList<VolumeRow> mountedVolumes();

protected:
    bool perform() override;

private:
    QTreeWidget* volumes_;
    QString chosen_;
};

}  // namespace quorvel
