// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/FreeSpace.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "utils/FileUtility.h"
#include "utils/FormatSize.h"

namespace quorvel {

namespace {

// The leading digits of the library's answer, as a number (0 when there are none).
qint64 bytesOf(const QString& text) {
    qint64 n = 0;
    for (QChar c : text.trimmed()) {
        if (!c.isDigit()) break;
        // "2048 bytes" gives 2, 20, 204 and 2048; then the blank ends the loop.
        n = n * 10 + c.digitValue();
    }
    return n;
}

}  // namespace

// The dialog fills bytesText and returns the volume, or nothing when none was chosen. The drive
// string is both the volume offered and the place where the choice is kept.
void freeSpace(App& app, QString& freeSpaceDrive) {
    // Empty on the first run; after a choice, later runs find the volume stored below.
    if (freeSpaceDrive.isEmpty())
        freeSpaceDrive = app.host().volumeOf(app.session.initialDirectory);
    QString bytesText;
    const std::optional<QString> chosen = app.velkit().freeSpace(
        QCoreApplication::translate("quorvel::FreeSpace", "Disk Free Space"), app.display.mainWidth,
        utilityDialogY(app), freeSpaceDrive, bytesText);
    Ui& ui = app.ui();
    if (!chosen) {
        ui.playSound(SoundId::Wave2);
        ui.showStatus(QCoreApplication::translate("quorvel::FreeSpace", "NO drive selected!"),
                      colours::DarkRed, StatusTicks);
        return;
    }
    freeSpaceDrive = *chosen;
    ui.playSound(SoundId::Wave1);
    const QString bytes = bytesText.trimmed();
    // For /home/ and an answer of 5242880: 5242880 / 1024 is 5120 K, not below 3001, and 5120 /
    // 1024 is 5, so the line reads "Drive /home: 5M (5242880 bytes)".
    ui.showStatus(QCoreApplication::translate("quorvel::FreeSpace", "Drive ") + driveName(*chosen) +
                      QStringLiteral(": ") + formatSize(bytesOf(bytes)) + QStringLiteral(" (") +
                      bytes + QCoreApplication::translate("quorvel::FreeSpace", " bytes)"),
                  colours::Blue, StatusTicks);
}

}  // namespace quorvel
