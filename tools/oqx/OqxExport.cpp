#include <QHash>

#include "CaseFold.h"
#include "OqxAccepted.h"
#include "OqxCommands.h"
#include "OqxCsv.h"
#include "OqxCsvItem.h"
#include "OqxFiles.h"
#include "OqxOutput.h"
#include "Windows1252.h"

namespace quorvel::oqx {

using namespace Qt::StringLiterals;

namespace {

// The 1-based columns between the fields; the CSV has no place for what they hold.
constexpr int SeparatorColumns[] = {29, 46, 72};

QString quotedBytes(QByteArrayView bytes) {
    return u'"' % fromWindows1252(bytes) % u'"';
}

// Why the item would not come back byte for byte from its row; empty when it would.
QString lossOf(QByteArrayView line, const QList<QByteArray>& fields) {
    for (int column : SeparatorColumns) {
        if (line[column - 1] != ' ')
            return u"column "_s % QString::number(column) % u" holds "_s %
                   quotedBytes(line.sliced(column - 1, 1)) % u", not a blank"_s;
    }
    const RowItem back = rowItem(fields);
    if (!back.refusal.isEmpty()) return back.refusal;
    if (back.line == line) return {};
    const QByteArrayView page = windowText(line, PageWindow);
    return u"the page "_s % quotedBytes(page) % u" would come back as "_s %
           quotedBytes(windowText(back.line, PageWindow));
}

}  // namespace

// The index as CSV, refused whole when any item would not come back from it as it is; a
// repeated item, which import skips with a warning, is exported with a warning.
int runExport(const Arguments& args, QIODevice& out, QIODevice& err) {
    LoadedIndex index;
    if (const std::optional<int> refused = loadAccepted(args.file, index, err)) return *refused;
    const IndexStore& store = index.store;
    if (!index.complete) {
        writeMessage(err, index.name % u": not all of the file was read (more than "_s %
                              QString::number(store.capacity()) %
                              u" items, or a last line without a line end); not exported\n"_s);
        return ExitRejected;
    }

    QByteArray csv = QByteArray(CsvHeader) + "\r\n";
    csv.reserve(store.itemCount() * (RecordLength + 8));
    QHash<QByteArray, int> seen;  // each item folded to lower case, and its line
    seen.reserve(store.itemCount());
    QList<QByteArray> fields;
    QString losses;
    QString warnings;
    int lost = 0;
    for (int n = 1; n <= store.itemCount(); ++n) {
        const QByteArrayView line = store.lineView(n);
        itemFields(line, fields);
        QString loss = lossOf(line, fields);
        const QByteArray folded = foldLower(line);
        if (const auto earlier = seen.constFind(folded); earlier != seen.cend()) {
            if (loss.isEmpty())
                warnings += args.file % u':' % QString::number(n) % u": warning: repeats line "_s %
                            QString::number(earlier.value()) %
                            u" (letter case aside); import will skip it\n"_s;
        } else {
            seen.insert(folded, n);
        }
        if (!loss.isEmpty()) {
            losses += args.file % u':' % QString::number(n) % u": "_s % loss % u'\n';
            ++lost;
            continue;
        }
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0) csv += ',';
            appendCsvField(csv, fields.at(i));
        }
        csv += "\r\n";
    }
    writeMessage(err, warnings);
    if (lost > 0) {
        writeMessage(err, losses % u"oqx: "_s % QString::number(lost) %
                              (lost == 1 ? u" item"_s : u" items"_s) %
                              u" cannot be exported without loss; nothing written\n"_s);
        return ExitRejected;
    }

    if (args.outputPath.isEmpty()) {
        if (out.write(csv) == csv.size()) return ExitDone;
        writeMessage(err, u"oqx: cannot write the CSV: "_s % out.errorString() % u'\n');
        return ExitFailure;
    }
    QString error;
    if (!saveBytes(args.outputPath, csv, error)) {
        writeMessage(err, u"oqx: cannot write "_s % args.outputPath % u": "_s % error % u'\n');
        return ExitFailure;
    }
    writeMessage(out, u"Exported "_s % QString::number(store.itemCount()) %
                          (store.itemCount() == 1 ? u" item"_s : u" items"_s) % u" to "_s %
                          args.outputPath % u'\n');
    return ExitDone;
}

}  // namespace quorvel::oqx
