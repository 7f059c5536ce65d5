// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <limits>

#include "core/IndexFile.h"
#include "oqx/OqxCommands.h"
#include "oqx/OqxCsv.h"
#include "oqx/OqxCsvItem.h"
#include "oqx/OqxFiles.h"
#include "oqx/OqxFoldedItems.h"
#include "oqx/OqxOutput.h"

namespace quorvel::oqx {

using namespace Qt::StringLiterals;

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
    QString error;
    const std::optional<QByteArray> text = readCapped(csvPath, MaxCsvBytes, error);
    if (!text) {
        writeMessage(err, u"oqx: cannot read "_s % csvPath % u": "_s % error % u'\n');
        return ExitFailure;
    }
    auto where = [&csvPath](int row) -> QString {
        return csvPath % u':' % QString::number(row) % u": "_s;
    };

    CsvReader reader(*text);
    CsvRecord record;
    if (!reader.next(record) || !record.error.isEmpty() || !isCsvHeader(record.fields)) {
        writeMessage(err, where(1) % u"the first row must be the header "_s %
                              QLatin1StringView(CsvHeader) % u"; nothing written\n"_s);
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
                return QString(where(record.row) %
                               u"begins with '\u00FB', the deletion mark: imported as marked for "
                               u"deletion\n"_s);
            });
        if (const int earlier = seen.findOrAdd(item, record.row); earlier != 0) {
            tell([&] {
                return QString(where(record.row) % u"warning: repeats row "_s %
                               QString::number(earlier) % u" (letter case aside); skipped\n"_s);
            });
            ++skipped;
            continue;
        }
        if (!store.append(item)) {
            if (overflow++ == 0)
                tell([&] {
                    return QString(
                        where(record.row) % u"item "_s % QString::number(store.capacity() + 1) %
                        u": an index holds at most "_s % QString::number(store.capacity()) %
                        u" items; this and every later item row are refused\n"_s);
                });
            ++refused;
        }
    }
    if (unlisted > 0)
        writeMessage(err, u"oqx: "_s % QString::number(unlisted) %
                              (unlisted == 1 ? u" more message"_s : u" more messages"_s) %
                              u" not listed\n"_s);
    if (refused > 0) {
        writeMessage(err, u"oqx: "_s % counted(refused, u"row"_s, u"rows"_s) %
                              u" refused; nothing written\n"_s);
        return ExitRejected;
    }
    if (store.itemCount() == 0) {
        writeMessage(err, csvPath % u": no items below the header; nothing written\n"_s);
        return ExitRejected;
    }

    const QString summary = counted(store.itemCount(), u"item"_s, u"items"_s);
    const QString skippedText = u", skipped "_s % counted(skipped, u"row"_s, u"rows"_s) % u'\n';
    if (args.outputPath.isEmpty()) {
        if (const Outcome written = writeIndex(out, store); !written) {
            writeMessage(err, u"oqx: cannot write the index: "_s % written.words() % u'\n');
            return ExitFailure;
        }
        writeMessage(err, u"Wrote "_s % summary % skippedText);
        return ExitDone;
    }
    if (const Outcome saved = saveIndexFile(args.outputPath, store); !saved) {
        writeMessage(err,
                     u"oqx: cannot write "_s % args.outputPath % u": "_s % saved.words() % u'\n');
        return ExitFailure;
    }
    writeMessage(out, u"Wrote "_s % summary % u" to "_s % args.outputPath % skippedText);
    return ExitDone;
}

}  // namespace quorvel::oqx
