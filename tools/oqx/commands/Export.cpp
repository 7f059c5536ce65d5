// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "core/IndexFile.h"
#include "core/Windows1252.h"
#include "oqx/Accepted.h"
#include "oqx/Files.h"
#include "oqx/Output.h"
#include "oqx/commands/Commands.h"
#include "oqx/commands/SaveOutput.h"
#include "oqx/csv/CsvItem.h"
#include "oqx/csv/FoldedItems.h"

namespace quorvel::oqx {

namespace {

QString quotedBytes(QByteArrayView bytes) {
    return u'"' % fromWindows1252(bytes) % u'"';
}

// Why the item would not come back byte for byte from its row; empty when it would.
QString lossOf(QByteArrayView line, ItemMaker& maker) {
    for (int column : SeparatorColumns) {
        if (line[column - 1] != ' ')
            return QStringLiteral("column ") % QString::number(column) % QStringLiteral(" holds ") %
                   quotedBytes(line.sliced(column - 1, 1)) % QStringLiteral(", not a blank");
    }
    QList<QByteArray> fields;
    itemFields(line, fields);
    std::array<char, RecordLength> back;
    const QList<QByteArrayView> views(fields.cbegin(), fields.cend());
    if (QString refusal = maker.makeItem(views, back.data()); !refusal.isEmpty()) return refusal;
    const QByteArrayView backLine(back.data(), back.size());
    if (backLine == line) return {};
    const QByteArrayView page = windowText(line, PageWindow);
    return QStringLiteral("the page ") % quotedBytes(page) %
           QStringLiteral(" would come back as ") % quotedBytes(windowText(backLine, PageWindow));
}

// A spreadsheet runs a cell that begins with one of these as a formula.
bool beginsLikeAFormula(const QByteArray& cell) {
    return !cell.isEmpty() && QByteArrayView("=+-@").contains(cell.front());
}

// One warning for each cell of the item's row that a spreadsheet may run: the row is
// written as it is, for the round trip, and the user is told.
QString formulaWarnings(QByteArrayView line, const QString& file, int n) {
    static thread_local QList<QByteArray> fields;
    itemFields(line, fields);
    QString warnings;
    for (const QByteArray& cell : fields)
        if (beginsLikeAFormula(cell))
            warnings += file % u':' % QString::number(n) % QStringLiteral(": begins with '") %
                        QChar::fromLatin1(cell.front()) %
                        QStringLiteral("': a spreadsheet may run it as a formula\n");
    return warnings;
}

}  // namespace

// The index as CSV, refused whole when any item would not come back from it as it is; a
// repeated item, which import skips with a warning, is exported with a warning.
int runExport(const Arguments& args, QIODevice& out, QIODevice& err) {
    if (!args.outputPath.isEmpty() && args.file != u"-" && sameFile(args.outputPath, args.file)) {
        writeMessage(err, fileMessage(args.outputPath,
                                      QStringLiteral("the index exported; nothing written")));
        return ExitFailure;
    }
    LoadedIndex index;
    if (const std::optional<int> refused = loadAccepted(args.file, index, err)) return *refused;
    const IndexStore& store = index.store;
    if (const Outcome partly = partlyRead(index); !partly) {
        writeMessage(err,
                     fileMessage(args.file, partly.words() % QStringLiteral("; not exported")));
        return ExitRejected;
    }

    // Room for the longest rows is taken at once; the pages not written to are never touched.
    QByteArray csv = QByteArray(CsvHeader) + "\r\n";
    const qsizetype headerSize = csv.size();
    csv.resize(headerSize + store.itemCount() * MaxCsvRowBytes);
    char* to = csv.data() + headerSize;
    FoldedItems seen(store.itemCount());  // each item letter case aside, and its line
    ItemMaker maker;
    QString losses;
    QString warnings;
    int lost = 0;
    for (int n = 1; n <= store.itemCount(); ++n) {
        const QByteArrayView line = store.lineView(n);
        const QString loss = maker.surelyComesBack(line) ? QString() : lossOf(line, maker);
        if (const int earlier = seen.findOrAdd(line, n); earlier != 0 && loss.isEmpty()) {
            warnings += args.file % u':' % QString::number(n) %
                        QStringLiteral(": warning: repeats line ") % QString::number(earlier) %
                        QStringLiteral(" (letter case aside); import will skip it\n");
        }
        if (!loss.isEmpty()) {
            losses += args.file % u':' % QString::number(n) % QStringLiteral(": ") % loss % u'\n';
            ++lost;
            continue;
        }
        warnings += formulaWarnings(line, args.file, n);
        to = writeCsvRow(to, line);
    }
    csv.resize(to - csv.constData());
    writeMessage(err, warnings);
    if (lost > 0) {
        writeMessage(err,
                     losses % QStringLiteral("oqx: ") % QString::number(lost) %
                         (lost == 1 ? QStringLiteral(" item") : QStringLiteral(" items")) %
                         QStringLiteral(" cannot be exported without loss; nothing written\n"));
        return ExitRejected;
    }

    if (args.outputPath.isEmpty()) {
        if (out.write(csv) == csv.size()) return ExitDone;
        writeMessage(err,
                     QStringLiteral("oqx: cannot write the CSV: ") % out.errorString() % u'\n');
        return ExitFailure;
    }
    if (const std::optional<int> failed = saveOutput(
            args.outputPath, [&](QIODevice& file) { return writeBytes(file, csv); }, err))
        return *failed;
    writeMessage(out,
                 QStringLiteral("Exported ") % QString::number(store.itemCount()) %
                     (store.itemCount() == 1 ? QStringLiteral(" item") : QStringLiteral(" items")) %
                     QStringLiteral(" to ") % args.outputPath % u'\n');
    return ExitDone;
}

}  // namespace quorvel::oqx
