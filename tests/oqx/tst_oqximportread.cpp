// SPDX-License-Identifier: GPL-3.0-or-later
// What oqx import takes in: a CSV whose read fails part way is not taken for the whole
// file, and nothing is written from it; a CSV of up to 64 MiB is read, a larger one refused.

#include <QBuffer>
#include <QFile>
#include <QTest>

#include "OqxFixture.h"
#include "OqxInProcess.h"
#include "TestDevices.h"
#include "oqx/Input.h"

using namespace Qt::StringLiterals;
namespace oqx = quorvel::oqx;

class TestOqxImportRead : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aCsvWhoseReadBreaksOffIsNotImported() {
        oqx::testing::FixtureDir dir;
        QByteArray csv = "Recipe,Category,Source,Page\r\n";
        for (int row = 1; row <= 200; ++row)
            csv += "Soup " + QByteArray::number(row) + ",Starters,Book,7\r\n";
        // It breaks off between two rows: what came is a CSV of its own, 100 rows short.
        quorvel::testing::PiecewiseDevice breaking(csv, 512, csv.indexOf("Soup 101,"));
        const oqx::StandardInputScope input(&breaking);
        const QString out = dir.path(u"soups.oqx"_s);

        const oqx::testing::Outcome imported =
            oqx::testing::run({u"import"_s, u"-"_s, u"-o"_s, out});

        QCOMPARE(imported.err, "oqx: -: reading broke off: Input/output error\n"_ba);
        QCOMPARE(imported.status, 2);
        QCOMPARE(imported.out, QByteArray());
        QVERIFY(!QFile::exists(out));
    }

    void aCsvOfUpTo64MiBIsRead_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("status");
        QTest::newRow("exactly 64 MiB") << qint64(64) * 1024 * 1024 << QByteArray() << 0;
        QTest::newRow("one byte more")
            << qint64(64) * 1024 * 1024 + 1 << "oqx: -: larger than 64 MiB\n"_ba << 2;
    }
    // One row whose last field ends in blanks up to the size (blanks the import trims).
    void aCsvOfUpTo64MiBIsRead() {
        QFETCH(qint64, size);
        QFETCH(QByteArray, err);
        QFETCH(int, status);
        oqx::testing::FixtureDir dir;
        QByteArray csv = "Recipe,Category,Source,Page\r\nSoup,Starters,Book,7";
        csv += QByteArray(qsizetype(size) - csv.size() - 2, ' ') + "\r\n";
        QBuffer device(&csv);
        QVERIFY(device.open(QIODevice::ReadOnly));
        const oqx::StandardInputScope input(&device);
        const QString out = dir.path(u"soups.oqx"_s);

        const oqx::testing::Outcome imported =
            oqx::testing::run({u"import"_s, u"-"_s, u"-o"_s, out});

        QCOMPARE(imported.err, err);
        QCOMPARE(imported.status, status);
        QCOMPARE(QFile::exists(out), status == 0);
        if (status == 0)
            QCOMPARE(
                oqx::testing::readAll(out),
                oqx::testing::indexBytes({oqx::testing::item("Soup", "Starters", "Book", "7")}));
    }
};

QTEST_GUILESS_MAIN(TestOqxImportRead)
#include "tst_oqximportread.moc"
