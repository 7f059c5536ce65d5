// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page: the grid laid on pages of several sizes, and the Qt printer adapter
// drawing into a PDF that is read back.

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/PrintGrid.h"
#include "platform/qt/JobTicket.h"
#include "platform/qt/QtPrinter.h"

using namespace quorvel;

// Checks printing without a real printer. QtPrinter is given two callables, one that hands it a
// paint device and one that says whether it is ready, so the tests can pass a PDF writer or no
// device. A document goes through beginDocument, drawText and newPage, then endDocument. The grid
// arithmetic and the job ticket are plain functions, and they are fed from the rows of the _data
// slot that Qt Test pairs with the test of the same name.
class PrinterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gridOnPageSizes_data();
    void gridOnPageSizes();
    void printsRowsOnPages();
    void documentThatCannotOpenFailsQuietly();
    void theJobNamesTheQueueAndThePrintersOptions_data();
    void theJobNamesTheQueueAndThePrintersOptions();
};

void PrinterTest::gridOnPageSizes_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Letter at 300 dpi, printable area 2400 x 3150: CW 25, LH 43, X0 (2400-2000)/2, Y0
    // (3150-3096)/2.
    QTest::newRow("letter 300 dpi") << 2400 << 3150 << 25 << 43 << 200 << 27;
    // These numbers follow the Letter row: 4760 / 96 gives 49 and 6814 / 72 gives 94, both rounded
    // down. The block of 80 by 72 cells is then centred: (4760 - 3920) / 2 is 420 and (6814 -
    // 6768) / 2 is 23.
    QTest::newRow("A4 600 dpi") << 4760 << 6814 << 49 << 94 << 420 << 23;
    QTest::newRow("exact grid") << 960 << 720 << 10 << 10 << 80 << 0;
    // The cells round down to 0, so the empty grid sits at the middle of the page, 25 and 30.
    QTest::newRow("smaller than the grid") << 50 << 60 << 0 << 0 << 25 << 30;
    QTest::newRow("no page") << 0 << 0 << 0 << 0 << 0 << 0;
}

void PrinterTest::gridOnPageSizes() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    QFETCH(int, left);
    QFETCH(int, top);
    const PrintGrid grid = printGridFor(width, height);
    QCOMPARE(grid.cellWidth, cellWidth);
    QCOMPARE(grid.cellHeight, cellHeight);
    QCOMPARE(grid.left, left);
    QCOMPARE(grid.top, top);
}

void PrinterTest::printsRowsOnPages() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without the reader the page cannot be checked, so the test is skipped, not failed.
    if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    // The first callable captures path by reference, so path has to be declared before the printer
    // and outlive it.
    QtPrinter printer(
        [&](const QString& name) -> std::unique_ptr<QPagedPaintDevice> {
            auto pdf = std::make_unique<QPdfWriter>(path);
            pdf->setTitle(name);
            pdf->setResolution(300);
            pdf->setPageSize(QPageSize(QPageSize::Letter));
            return pdf;
        },
        [] { return true; });

    QVERIFY(printer.ready());
    QVERIFY(printer.beginDocument(QStringLiteral("Print Index"), PrintColumns, PrintRows));
    // The grid is asked for after beginDocument, once there is a page to measure.
    QVERIFY(printer.grid().cellWidth > 0 && printer.grid().cellHeight > 0);
    printer.drawText(0, 1, QStringLiteral("QUORVEL.OQX"));
    printer.drawText(4, 3, QStringLiteral("    1 Apple pie"));
    QVERIFY(printer.newPage());
    printer.drawText(4, 3, QStringLiteral("   67 Zucchini bread"));
    // The file is read after this succeeds, because a PDF is complete on disk only when its writer
    // has finished.
    QVERIFY(printer.endDocument());

    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(10000));
    // pdftotext puts a form feed after each page, so two pages split into three pieces, the last
    // one empty. That is why the size is checked as at least 2.
    const QStringList pages =
        QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    QVERIFY2(pages.size() >= 2, qPrintable(pages.join(QStringLiteral("<page>"))));
    QVERIFY(pages[0].contains(QStringLiteral("QUORVEL.OQX")));
    QVERIFY(pages[0].contains(QStringLiteral("1 Apple pie")));
    // Text drawn after newPage must not land on the first page.
    QVERIFY(!pages[0].contains(QStringLiteral("Zucchini")));
    QVERIFY(pages[1].contains(QStringLiteral("67 Zucchini bread")));
}

void PrinterTest::documentThatCannotOpenFailsQuietly() {
    // A null device stands for a document that cannot be opened.
    QtPrinter printer([](const QString&) { return std::unique_ptr<QPagedPaintDevice>(); },
                      [] { return false; });
    QVERIFY(!printer.ready());
    QVERIFY(!printer.beginDocument(QStringLiteral("Print Index"), PrintColumns, PrintRows));
    // Drawing with no document open must do nothing; reaching the next line is the check.
    printer.drawText(8, 1, QStringLiteral("QUORVEL.OQX"));
    QVERIFY(!printer.newPage());
    QVERIFY(!printer.endDocument());
}

void PrinterTest::theJobNamesTheQueueAndThePrintersOptions_data() {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QPageLayout>("page");
    QTest::addColumn<int>("duplex");
    QTest::addColumn<QByteArray>("queue");
    QTest::addColumn<QByteArray>("instance");
    QTest::addColumn<QByteArray>("sides");
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const QPageLayout letterAcross(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                   QMarginsF());
    QTest::newRow("a queue") << "office" << a4 << int(QPrinter::DuplexNone) << QByteArray("office")
                             << QByteArray() << QByteArray("one-sided");
    // The name is split at the slash: the queue comes before it, the instance after it.
    QTest::newRow("an instance of it")
        << "office/draft" << a4 << int(QPrinter::DuplexLongSide) << QByteArray("office")
        << QByteArray("draft") << QByteArray("two-sided-long-edge");
    // DuplexAuto is settled by the orientation: an upright page turns on its long edge, one lying
    // across on its short edge.
    QTest::newRow("two-sided as it reads, upright")
        << "office" << a4 << int(QPrinter::DuplexAuto) << QByteArray("office") << QByteArray()
        << QByteArray("two-sided-long-edge");
    QTest::newRow("two-sided as it reads, across")
        << "office" << letterAcross << int(QPrinter::DuplexAuto) << QByteArray("office")
        << QByteArray() << QByteArray("two-sided-short-edge");
    // Only the first slash splits the name, so "office/a/b" keeps "a/b" as its instance.
    QTest::newRow("short edge") << "office/a/b" << letterAcross << int(QPrinter::DuplexShortSide)
                                << QByteArray("office") << QByteArray("a/b")
                                << QByteArray("two-sided-short-edge");
}

void PrinterTest::theJobNamesTheQueueAndThePrintersOptions() {
    QFETCH(QString, printer);
    QFETCH(QPageLayout, page);
    QFETCH(int, duplex);
    QFETCH(QByteArray, queue);
    QFETCH(QByteArray, instance);
    QFETCH(QByteArray, sides);
    JobTicket ticket = jobTicket(printer, page, QPrinter::DuplexMode(duplex));
    QCOMPARE(ticket.queue, queue);
    QCOMPARE(ticket.instance, instance);
    using Options = std::vector<std::pair<QByteArray, QByteArray>>;
    const QByteArray media = page.pageSize().key().toLocal8Bit();
    // Vectors are compared, so the order of the options counts too. No copies entry may appear
    // while none is set.
    QCOMPARE(ticket.options(), (Options{{"media", media}, {"sides", sides}}));
    ticket.copies = "3";  // saved for the queue or the instance
    QCOMPARE(ticket.options(), (Options{{"media", media}, {"sides", sides}, {"copies", "3"}}));
}

QTEST_MAIN(PrinterTest)
#include "tst_platform_printer.moc"
