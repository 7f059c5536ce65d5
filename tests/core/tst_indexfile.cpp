// SPDX-License-Identifier: GPL-3.0-or-later
// The index file: the reading rules, the check, and writing to devices.
#include <QBuffer>
#include <QTest>

#include "IndexFixtures.h"
#include "TestDevices.h"
#include "core/IndexFile.h"
#include "core/ReadOutcome.h"
#include "files/IndexFileOnDisk.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

const QString DataDir = QStringLiteral(QUORVEL_TEST_DATA "/core/");

// A file of endless size: the pattern again and again. Asking for more than `limit`
// bytes in all fails the read and is remembered.
class EndlessDevice : public QIODevice {
public:
    EndlessDevice(QByteArray pattern, qint64 limit) : pattern_(std::move(pattern)), limit_(limit) {
        // Unbuffered matters: QIODevice would otherwise read ahead into its own buffer, and the
        // limit would then measure Qt's requests and not those of the reader under test.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 served() const { return served_; }
    bool overread() const { return overread_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // The size asked for is judged, not the size needed. A request that crosses the limit by
        // one byte fails as a whole and serves nothing.
        if (served_ + maxSize > limit_) {
            overread_ = true;
            setErrorString(QStringLiteral("Read past the limit"));
            return -1;
        }
        // The index goes on from the bytes already served, so the pattern does not depend on how
        // reads are cut. With a 77-byte pattern, a read that starts after 100 bytes begins at
        // pattern byte 23.
        for (qint64 i = 0; i < maxSize; ++i) data[i] = pattern_[(served_ + i) % pattern_.size()];
        served_ += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pattern_;
    qint64 limit_;
    qint64 served_ = 0;
    bool overread_ = false;
};

// Takes `room` bytes, then refuses; a write that does not fit is taken in part. A device
// that refuses by taking 0 bytes names no reason; after 1000 such refusals it fails for
// good, so that a writer that took 0 for progress ends (and is caught) instead of spinning.
class FullDevice : public QIODevice {
public:
    enum class Refusal { Fails, TakesNothing };
    explicit FullDevice(qint64 room, Refusal refusal = Refusal::Fails)
        : room_(room), refusal_(refusal) {
        // Without a buffer each write reaches writeData() at once, so the refusal is seen by the
        // write that caused it and can be counted.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    QByteArray written;
    int refusals = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        // A write across the edge is taken in part: with room for 76 bytes, a 77-byte write
        // returns 76, and only the next one, with nothing left, is a refusal.
        const qint64 taken = std::min(size, room_ - qint64(written.size()));
        if (taken <= 0) {
            ++refusals;
            // Returning 0 leaves the error string unset, which is how the tests tell this refusal
            // from the one that fails with a reason.
            if (refusal_ == Refusal::TakesNothing && refusals < 1000) return 0;
            setErrorString(QStringLiteral("Device full"));
            return -1;
        }
        written.append(data, taken);
        return taken;
    }

private:
    qint64 room_;
    Refusal refusal_;
};

}  // namespace

// Lets the enum serve as a column type that QFETCH can read back. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FullDevice::Refusal)

class IndexFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readAndCheck_data();
    void readAndCheck();
    void readingKeepsEveryByte();
    void linesAcrossChunksAndHiddenLineFeeds_data();
    void linesAcrossChunksAndHiddenLineFeeds();
    void tellsWhetherTheWholeFileWasRead_data();
    void tellsWhetherTheWholeFileWasRead();
    void readingStopsAtCapacity_data();
    void readingStopsAtCapacity();
    void writeRoundTrip();
    void writeToFailingDevice_data();
    void writeToFailingDevice();
};

// Thousands of distinct records, so that some straddle the reader's chunks, each read back
// byte for byte; and lines that look like records at their end but hide an LF inside.
void IndexFileTest::linesAcrossChunksAndHiddenLineFeeds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    QByteArray many;
    QList<QByteArray> manyLines;
    // 3000 records make 231,000 bytes, more than three reads of 64 KiB. As 65,536 is 851 records
    // and 9 bytes, the first such read ends inside the 852nd record.
    for (int i = 0; i < 3000; ++i) {
        QByteArray line = QByteArray::number(i).leftJustified(RecordLength, char('A' + i % 26));
        // The number in front makes each line distinct, and a last byte from 0xE0 to 0xEF, unlike
        // the fill letter, shows a line that was cut or shifted by one.
        line[RecordLength - 1] = char(0xE0 + i % 16);
        many += line + "\r\n";
        manyLines << line;
    }
    QTest::newRow("3000 records") << many << manyLines;
    // 40 bytes, an LF and 34 bytes make 75, so CR and LF stand just where those of a record would.
    // A reader that looked only there would take one line instead of two.
    const QByteArray hidden = QByteArray(40, 'a') + '\n' + QByteArray(34, 'b') + "\r\n";
    const QByteArray good = QByteArray(RecordLength, 'g') + "\r\n";
    QTest::newRow("LF inside, CR LF at 76")
        << QByteArray(good + hidden + good)
        << QList<QByteArray>{QByteArray(RecordLength, 'g'), QByteArray(40, 'a'),
                             QByteArray(34, 'b'), QByteArray(RecordLength, 'g')};
    // Each followed by a good record, so that the reader's fast path looks at them.
    QByteArray lateLineFeed(RecordLength, 'd');
    lateLineFeed[64] = '\n';
    QTest::newRow("LF at byte 65, CR LF at 76")
        << QByteArray(lateLineFeed + "\r\n" + good)
        << QList<QByteArray>{QByteArray(64, 'd'), QByteArray(10, 'd'),
                             QByteArray(RecordLength, 'g')};
    // Index 74 is the last byte of the record. The LF there ends a line of 74 bytes, and the CR LF
    // that follows is then a line of its own with nothing in it.
    QByteArray lastLineFeed(RecordLength, 'e');
    lastLineFeed[74] = '\n';
    QTest::newRow("LF at byte 75, CR LF at 76")
        << QByteArray(lastLineFeed + "\r\n" + good)
        << QList<QByteArray>{QByteArray(74, 'e'), QByteArray(), QByteArray(RecordLength, 'g')};
    // The LF is where a record has it, but the byte before is no CR. All 76 bytes belong to the
    // line, which is one too long for a record.
    QTest::newRow("76 bytes and a bare LF")
        << QByteArray(QByteArray(76, 'f') + '\n' + good)
        << QList<QByteArray>{QByteArray(76, 'f'), QByteArray(RecordLength, 'g')};
    // Here the CR is in place and the LF comes one byte late. A CR that is not directly before an
    // LF is data, so the line keeps it and is 77 bytes long.
    QTest::newRow("75 bytes, CR and not LF")
        << QByteArray(QByteArray(75, 'h') + "\rx\n" + good)
        << QList<QByteArray>{QByteArray(75, 'h') + "\rx", QByteArray(RecordLength, 'g')};
    QTest::newRow("LF as the first byte")
        << QByteArray('\n' + QByteArray(74, 'c') + "\r\n" + good)
        << QList<QByteArray>{QByteArray(), QByteArray(74, 'c'), QByteArray(RecordLength, 'g')};
}

void IndexFileTest::linesAcrossChunksAndHiddenLineFeeds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    IndexStore store;
    // The default store would be full after 1000 lines and could not hold the 3000 records of the
    // first row.
    store.initialise(8'388'608);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    QVERIFY(readIndex(buffer, store));

    QCOMPARE(store.itemCount(), lines.size());
    // Store lines are numbered from 1 and the expected list from 0. The length is compared first,
    // so a wrong cut is reported as two numbers before the contents are looked at.
    for (int n = 1; n <= store.itemCount(); ++n) {
        QCOMPARE(store.lineLength(n), lines[n - 1].size());
        QCOMPARE(store.itemLine(n), lines[n - 1]);
    }
}

void IndexFileTest::tellsWhetherTheWholeFileWasRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<bool>("complete");
    const QByteArray record = QByteArray(RecordLength, 'r') + "\r\n";
    QTest::newRow("empty") << QByteArray() << qint64(8'388'608) << true;
    QTest::newRow("records") << record.repeated(3) << qint64(8'388'608) << true;
    QTest::newRow("a corrupted line is still read")
        << QByteArray("x\n") << qint64(8'388'608) << true;
    // The reader drops text after the last LF, so four bytes of this file never reach the store.
    // The read still succeeds; only the flag tells of the loss.
    QTest::newRow("last line without LF")
        << QByteArray(record + "tail") << qint64(8'388'608) << false;
    // Filling the last free line is not a loss. The store is full in this row and the next, and
    // the single record beyond the 1000th makes the difference.
    QTest::newRow("exactly full") << record.repeated(1000) << FreeFor1000 << true;
    QTest::newRow("one line past full") << record.repeated(1001) << FreeFor1000 << false;
    // 536 lines of 66 bytes and 464 of 65 fill the first 64 KiB read exactly: only the
    // one-byte probe can tell that more follows.
    const QByteArray onChunkEnd = QByteArray(65, 'a').append('\n').repeated(536) +
                                  QByteArray(64, 'b').append('\n').repeated(464);
    QTest::newRow("full on a chunk end, one more line")
        << QByteArray(onChunkEnd + record) << FreeFor1000 << false;
    QTest::newRow("full on a chunk end, nothing more") << onChunkEnd << FreeFor1000 << true;
}

void IndexFileTest::tellsWhetherTheWholeFileWasRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, freeBytes);
    QFETCH(bool, complete);
    IndexStore store;
    store.initialise(freeBytes);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ReadResult read = readIndex(buffer, store);
    QVERIFY(read);
    QCOMPARE(read.complete, complete);
}

// The lengths column gives the lines as the store must hold them after reading; the last two
// columns give the first line that checkIndex() objects to, counted from 1, and its length. Both
// are 0 when there is none. Reading succeeds in all rows, since a wrong length is a matter for the
// check.
void IndexFileTest::readAndCheck_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<CheckOutcome>("outcome");
    QTest::addColumn<int>("badLine");
    QTest::addColumn<int>("badLength");

    QTest::newRow("CR LF lines") << "three_items.oqx" << QList<int>{75, 75, 75}
                                 << CheckOutcome::Accepted << 0 << 0;
    QTest::newRow("LF only") << "lf_only.oqx" << QList<int>{75, 75} << CheckOutcome::Accepted << 0
                             << 0;
    QTest::newRow("last line without line end is dropped")
        << "last_line_end_missing.oqx" << QList<int>{75, 75} << CheckOutcome::Accepted << 0 << 0;
    QTest::newRow("all blanks") << "all_blank.oqx" << QList<int>{75} << CheckOutcome::Accepted << 0
                                << 0;
    QTest::newRow("lone CR stays in the line")
        << "lone_cr.oqx" << QList<int>{75, 75} << CheckOutcome::Accepted << 0 << 0;
    QTest::newRow("74-byte line") << "short_line.oqx" << QList<int>{75, 74, 75}
                                  << CheckOutcome::Corrupted << 2 << 74;
    QTest::newRow("76-byte line") << "long_line.oqx" << QList<int>{75, 75, 76}
                                  << CheckOutcome::Corrupted << 3 << 76;
    QTest::newRow("only the CR before LF goes")
        << "cr_cr_lf.oqx" << QList<int>{76} << CheckOutcome::Corrupted << 1 << 76;
    // An overlong line is not refused but continued as a further line: 300 bytes become 261 and
    // 39.
    QTest::newRow("300-byte line is cut at 261")
        << "line_300.oqx" << QList<int>{261, 39} << CheckOutcome::Corrupted << 1 << 261;
    // Full pieces of 261 bytes count as lines even without an LF, unlike a shorter unfinished
    // tail, which is dropped.
    QTest::newRow("no line end at all")
        << "no_line_end.oqx" << QList<int>{261, 261} << CheckOutcome::Corrupted << 1 << 261;
    // One line of length 0 is a corrupted index, whereas a file without a byte has no line and
    // counts as empty.
    QTest::newRow("only a line end")
        << "only_line_end.oqx" << QList<int>{0} << CheckOutcome::Corrupted << 1 << 0;
    QTest::newRow("zero length") << "empty.oqx" << QList<int>{} << CheckOutcome::Empty << 0 << 0;
}

void IndexFileTest::readAndCheck() {
    QFETCH(QString, file);
    QFETCH(QList<int>, lengths);
    QFETCH(CheckOutcome, outcome);
    QFETCH(int, badLine);
    QFETCH(int, badLength);

    IndexStore store = emptyStore();
    const ReadResult result = readIndexFile(DataDir + file, store);
    QVERIFY2(result, qPrintable(result.words()));
    QList<int> read;
    for (int n = 1; n <= store.itemCount(); ++n) read.append(store.lineLength(n));
    QCOMPARE(read, lengths);

    QList<int> accepted;
    // The callback receives the number of each line that passes.
    const CheckResult check = checkIndex(store, [&](int k) { accepted.append(k); });
    QCOMPARE(check.outcome, outcome);
    QCOMPARE(check.badLine, badLine);
    QCOMPARE(check.badLength, badLength);
    const int passed = outcome == CheckOutcome::Corrupted ? badLine - 1 : int(lengths.size());
    QCOMPARE(accepted.size(), passed);
    for (int k = 0; k < passed; ++k) QCOMPARE(accepted[k], k + 1);
}

void IndexFileTest::readingKeepsEveryByte() {
    // Items beginning with byte 251 and bytes above 127 come back unchanged, and so does a
    // CR inside a line.
    const QByteArray file = fileBytes(DataDir + QStringLiteral("three_items.oqx"));
    QCOMPARE(file.size(), 3 * 77);
    IndexStore store = emptyStore();
    QVERIFY(readIndexFile(DataDir + QStringLiteral("three_items.oqx"), store));
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(store.lineView(n), QByteArrayView(file).sliced((n - 1) * 77, 75));
    QVERIFY(isMarkedDeleted(store.lineView(2)));

    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QVERIFY(writeIndex(written, store));
    // Reading and writing back gives the same file byte for byte. This holds for files with CR LF
    // ends; one with bare LFs would grow, as the writer puts CR LF after each record.
    QCOMPARE(written.data(), file);

    QVERIFY(readIndexFile(DataDir + QStringLiteral("lone_cr.oqx"), store));
    QCOMPARE(store.lineView(1)[30], '\r');
}

void IndexFileTest::readingStopsAtCapacity_data() {
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("lineLength");

    const QByteArray record = composeLine("Tea", "Drinks", "Notes", "1", PageRule::Numeric);
    QTest::newRow("CR LF records") << QByteArray(record + "\r\n") << FreeFor1000 << 75;
    QTest::newRow("LF records") << QByteArray(record + "\n") << FreeFor1000 << 75;
    // With no LF in sight each line runs to the longest length allowed, so this row needs the full
    // byte bound that the test sets.
    QTest::newRow("no line end") << QByteArray("x") << FreeFor1000 << MaxLineBytes;
    QTest::newRow("16000 records") << QByteArray(record + "\r\n") << qint64(8'388'608) << 75;
    // No line is read, so the length 0 is never compared.
    QTest::newRow("capacity 0") << QByteArray(record + "\r\n") << qint64(0) << 0;
}

void IndexFileTest::readingStopsAtCapacity() {
    QFETCH(QByteArray, pattern);
    QFETCH(qint64, freeBytes);
    QFETCH(int, lineLength);

    IndexStore store = emptyStore(freeBytes);
    // Full lines up to the capacity, and the one byte that tells whether the file goes on.
    const qint64 bound = qint64(store.capacity()) * MaxLineBytes + 1;
    EndlessDevice device(pattern, bound);
    QString error;
    QVERIFY2(recorded(readIndex(device, store), error), qPrintable(error));
    QVERIFY(!device.overread());
    QVERIFY(device.served() <= bound);
    QCOMPARE(store.itemCount(), store.capacity());
    for (int n = 1; n <= store.itemCount(); ++n) QCOMPARE(store.lineLength(n), lineLength);
    // No line is taken; the one byte read tells that the file holds more than was taken.
    if (store.capacity() == 0) QCOMPARE(device.served(), 1);
}

// Each failure says what went wrong, never waits for a writer, and leaves the store empty.
// Names from old disks need not be UTF-8; the bytes decoded into the path open that file.
void IndexFileTest::writeRoundTrip() {
    const IndexStore store = storeOf(700);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    QVERIFY2(recorded(writeIndex(buffer, store), error), qPrintable(error));
    // 700 records of 77 bytes, 53,900 in all.
    QCOMPARE(buffer.data().size(), 77 * 700);
    QCOMPARE(buffer.data(), fileOf(700));

    buffer.close();
    // Opening for reading starts again at byte 0; the position after writing would be the end.
    buffer.open(QIODevice::ReadOnly);
    IndexStore back = emptyStore();
    QVERIFY(readIndex(buffer, back));
    QCOMPARE(back.itemCount(), 700);
    for (int n = 1; n <= 700; ++n) QCOMPARE(back.lineView(n), store.lineView(n));
    QCOMPARE(checkIndex(back).outcome, CheckOutcome::Accepted);
}

void IndexFileTest::writeToFailingDevice_data() {
    QTest::addColumn<qint64>("room");
    QTest::addColumn<FullDevice::Refusal>("refusal");
    QTest::addColumn<QString>("error");

    const auto fails = FullDevice::Refusal::Fails;
    const auto takesNothing = FullDevice::Refusal::TakesNothing;
    const QString full = QStringLiteral("Device full");
    const QString noReason = QStringLiteral("The data could not be written completely");
    // The rooms lie around the places where a writer could go wrong: before the first byte, inside
    // the first record, after a whole number of records and one byte short of the end.
    QTest::newRow("no room") << qint64(0) << fails << full;
    QTest::newRow("one byte") << qint64(1) << fails << full;
    QTest::newRow("one record less a byte") << qint64(76) << fails << full;
    QTest::newRow("512 records") << qint64(77 * 512) << fails << full;
    QTest::newRow("all but the last byte") << qint64(77 * 1000 - 1) << fails << full;
    // An empty error text stands for success: all 77,000 bytes fit and no further write follows.
    QTest::newRow("exactly enough") << qint64(77 * 1000) << fails << QString();
    // Taking nothing is no progress: the first such write ends the save.
    QTest::newRow("takes nothing at once") << qint64(0) << takesNothing << noReason;
    QTest::newRow("takes nothing after 512 records")
        << qint64(77 * 512) << takesNothing << noReason;
    QTest::newRow("takes nothing before the last byte")
        << qint64(77 * 1000 - 1) << takesNothing << noReason;
}

void IndexFileTest::writeToFailingDevice() {
    QFETCH(qint64, room);
    QFETCH(FullDevice::Refusal, refusal);
    QFETCH(QString, error);
    FullDevice device(room, refusal);
    QString reported;
    // The store matches fileOf(1000) item for item. An outcome must be true exactly when the row
    // expects no error.
    QCOMPARE(recorded(writeIndex(device, storeOf(1000)), reported), error.isEmpty());
    QCOMPARE(reported, error);
    // What the device took must be an unbroken start of the file, so after a partial write the
    // writer may neither repeat nor skip bytes.
    QCOMPARE(device.written, fileOf(1000).left(room));
    QCOMPARE(device.refusals, error.isEmpty() ? 0 : 1);  // asked no more once refused
}

// A save by root or a group member hands nothing to the saver: the owner keeps the file.
// A save killed after naming its new file leaves NAME.~ and eight hex digits; the next save
// of NAME removes those, and nothing of another name or shape (a user's NAME.backup stays).

QTEST_GUILESS_MAIN(IndexFileTest)
#include "tst_indexfile.moc"
