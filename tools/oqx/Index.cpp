// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Index.h"

#include <QFileInfo>

#include "core/CaseFold.h"
#include "core/ReadOutcome.h"
#include "files/IndexFileOnDisk.h"
#include "oqx/Output.h"

namespace quorvel::oqx {

bool loadIndex(const QString& path, LoadedIndex& index, QString* error) {
    const QFileInfo info(path);
    index.store.initialise(AmpleFreeMemory);
    index.name = visibleText(foldUpper(info.fileName()));
    const ReadResult read = readIndexFile(path, index.store);
    if (!read) {
        if (error) *error = describeReadFailure(read, visibleText(path));
        return false;
    }
    index.complete = read.complete;
    index.check = checkIndex(index.store);
    return true;
}

QString outcomeMessage(const LoadedIndex& index) {
    const CheckResult& check = index.check;
    QString message = checkOutcomeText(check, index.name, index.store.itemCount()) % u'\n';
    if (check.outcome == CheckOutcome::Corrupted)
        message += QStringLiteral("line ") % QString::number(check.badLine) %
                   QStringLiteral(" has ") % QString::number(check.badLength) %
                   (check.badLength == 1 ? QStringLiteral(" character, not ")
                                         : QStringLiteral(" characters, not ")) %
                   QString::number(RecordLength) % u'\n';
    return message;
}

}  // namespace quorvel::oqx
