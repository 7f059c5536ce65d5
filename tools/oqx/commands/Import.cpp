// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <limits>

#include "core/IndexFile.h"
#include "files/IndexFileOnDisk.h"
#include "oqx/CodePage.h"
#include "oqx/Files.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"
#include "oqx/commands/SaveOutput.h"
#include "oqx/csv/Csv.h"
#include "oqx/csv/CsvItem.h"
#include "oqx/csv/FoldedItems.h"

namespace quorvel::oqx {

namespace {

// Far above what 16000 rows can take (each at most a few hundred bytes), so that only a
// file that is no such CSV at all is turned away unread.
constexpr qint64 MaxCsvBytes = 64 * 1024 * 1024;
constexpr qint64 AmpleFreeMemory = std::numeric_limits<qint32>::max();
// Refusals and warnings are printed as they are found, this many; the rest are counted.
constexpr int MessagesListed = 100;

QString counted(int count, const QString& one, const QString& many) {
    return QString::number(count) % u' ' % (count == 1 ? one : many);
}

}  // namespace

// A CSV of Recipe, Category, Source and Page rows as an index; nothing is written while
// any row is refused.
int runImport(const Arguments& args, QIODevice& out, QIODevice& err) {
    const QString& csvPath = args.file;
    if (!args.outputPath.isEmpty() && csvPath != u"-" && sameFile(args.outputPath, csvPath)) {
        writeMessage(
            err, fileMessage(args.outputPath, QStringLiteral("the CSV imported; nothing written")));
        return ExitFailure;
    }
    Expected<QByteArray> text = readCapped(csvPath, MaxCsvBytes);
    if (text && args.encoding == CsvEncoding::Windows1252) {
        // Every byte has its character, so the rows are then read as any UTF-8 CSV.
        QByteArray utf8;
        appendUtf8(utf8, *text);
        text = std::move(utf8);
    }
    if (!text) {
        writeMessage(err, fileMessage(csvPath, text.error().words()));
        return ExitFailure;
    }
    auto where = [&csvPath](int row) -> QString {
        return csvPath % u':' % QString::number(row) % QStringLiteral(": ");
    };

    CsvReader reader(*text, csvSeparator(*text));
    CsvRecord record;
    if (!reader.next(record) || !record.error.isEmpty() || !isCsvHeader(record.fields)) {
        writeMessage(err, where(1) % QStringLiteral("the first row must be the header ") %
                              QLatin1String(CsvHeader) % QStringLiteral("; nothing written\n"));
        return ExitRejected;
    }

    IndexStore store;
    store.initialise(AmpleFreeMemory);
    FoldedItems seen(store.capacity());  // each item letter case aside, and its row
    ItemMaker maker;
    std::array<char, RecordLength> line;
    int listed = 0;  // refusals and warnings printed, in row order
    int unlisted = 0;
    // Made only when it is printed: a file of bad rows costs no text per row.
    const auto tell = [&](const auto& message) {
        if (listed < MessagesListed) {
            writeMessage(err, message());
            ++listed;
        } else {
            ++unlisted;
        }
    };
    int refused = 0;
    int skipped = 0;
    int overflow = 0;  // item rows beyond the capacity
    while (reader.next(record)) {
        const QString refusal =
            record.error.isEmpty() ? maker.makeItem(record.fields, line.data()) : record.error;
        if (!refusal.isEmpty()) {
            tell([&] { return QString(where(record.row) % refusal % u'\n'); });
            ++refused;
            continue;
        }
        const QByteArrayView item(line.data(), line.size());
        // Export writes a marked item with its mark, so the mark comes back; a typed
        // Recipe that merely begins with the letter would be dropped by the next Sort.
        if (isMarkedDeleted(item))
            tell([&] {
                return QString(
                    where(record.row) %
                    QStringLiteral(
                        "begins with '\u00FB', the deletion mark: imported as marked for "
                        "deletion\n"));
            });
        if (const int earlier = seen.findOrAdd(item, record.row); earlier != 0) {
            tell([&] {
                return QString(where(record.row) % QStringLiteral("warning: repeats row ") %
                               QString::number(earlier) %
                               QStringLiteral(" (letter case aside); skipped\n"));
            });
            ++skipped;
            continue;
        }
        if (!store.append(item)) {
            if (overflow++ == 0)
                tell([&] {
                    return QString(
                        where(record.row) % QStringLiteral("item ") %
                        QString::number(store.capacity() + 1) %
                        QStringLiteral(": an index holds at most ") %
                        QString::number(store.capacity()) %
                        QStringLiteral(" items; this and every later item row are refused\n"));
                });
            ++refused;
        }
    }
    if (unlisted > 0)
        writeMessage(err, QStringLiteral("oqx: ") % QString::number(unlisted) %
                              (unlisted == 1 ? QStringLiteral(" more message")
                                             : QStringLiteral(" more messages")) %
                              QStringLiteral(" not listed\n"));
    if (refused > 0) {
        writeMessage(err, QStringLiteral("oqx: ") %
                              counted(refused, QStringLiteral("row"), QStringLiteral("rows")) %
                              QStringLiteral(" refused; nothing written\n"));
        return ExitRejected;
    }
    if (store.itemCount() == 0) {
        writeMessage(err,
                     csvPath % QStringLiteral(": no items below the header; nothing written\n"));
        return ExitRejected;
    }

    const QString summary =
        counted(store.itemCount(), QStringLiteral("item"), QStringLiteral("items"));
    const QString skippedText = QStringLiteral(", skipped ") %
                                counted(skipped, QStringLiteral("row"), QStringLiteral("rows")) %
                                u'\n';
    if (args.outputPath.isEmpty()) {
        if (const Outcome written = writeIndex(out, store); !written) {
            writeMessage(err,
                         QStringLiteral("oqx: cannot write the index: ") % written.words() % u'\n');
            return ExitFailure;
        }
        writeMessage(err, QStringLiteral("Wrote ") % summary % skippedText);
        return ExitDone;
    }
    if (const std::optional<int> failed = saveOutput(args.outputPath, store, err)) return *failed;
    writeMessage(out, QStringLiteral("Wrote ") % summary % QStringLiteral(" to ") %
                          args.outputPath % skippedText);
    return ExitDone;
}

}  // namespace quorvel::oqx
