// SPDX-License-Identifier: GPL-3.0-or-later
// How oqx puts a file in place over one it read: the last look before the new file takes
// the name.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

#include "OqxShelfFixture.h"
#include "core/IndexFile.h"
#include "oqx/commands/SaveOutput.h"

using namespace quorvel;
using namespace quorvel::oqx;
using namespace Qt::StringLiterals;
using quorvel::oqx::testing::indexBytes;
using quorvel::oqx::testing::item;
using quorvel::oqx::testing::readAll;
using quorvel::oqx::testing::ShelfDir;

class TestOqxSaveOutput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFileChangedWhileItIsRewrittenIsLeftAsItIs();
};

// Another program appends to the file while oqx writes its new content (sort or rename
// onto the file they read): the last look before the new file takes the name sees it,
// and the file is left with that item.
void TestOqxSaveOutput::aFileChangedWhileItIsRewrittenIsLeftAsItIs() {
    const QByteArray soup = item("Leek soup", "Soups", "Saltgrass Quarterly", "40");
    const QByteArray pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
    ShelfDir dir;
    ShelfDir::put(u"a.oqx"_s, indexBytes({soup}));
    const FileIdentity read = FileIdentity::of(u"a.oqx"_s);
    const auto theirsAppended = [&](QIODevice& file) {
        QFile theirs(u"a.oqx"_s);
        if (!theirs.open(QIODevice::Append)) qFatal("cannot append");
        theirs.write(pie + "\r\n");
        theirs.close();
        return writeBytes(file, indexBytes({pie}));
    };
    QBuffer err;
    err.open(QIODevice::WriteOnly);

    const std::optional<int> failed = saveOutput(u"a.oqx"_s, theirsAppended, err, &read);

    QCOMPARE(failed, std::optional<int>(1));
    QCOMPARE(err.data(), "oqx: a.oqx: changed since it was read; left as it is\n"_ba);
    QCOMPARE(readAll(u"a.oqx"_s), indexBytes({soup, pie}));
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{u"a.oqx"_s});
    // Not read (a new output, or one the command did not read): nothing to compare.
    QCOMPARE(saveOutput(u"a.oqx"_s, theirsAppended, err), std::nullopt);
    QCOMPARE(readAll(u"a.oqx"_s), indexBytes({pie}));
}

QTEST_GUILESS_MAIN(TestOqxSaveOutput)
#include "tst_oqxsaveoutput.moc"
