// The built oqx executable: exit statuses, the split between standard output and error,
// the query taken from a UTF-8 command line, and binary output of sort.

#include "OqxFixture.h"

#include <QProcess>
#include <QTest>

using namespace quorvel;
using namespace quorvel::oqx::testing;
using namespace Qt::StringLiterals;

namespace {

struct Finished {
    int status;
    QByteArray out;
    QByteArray err;
};

Finished runOqx(const QStringList& args) {
    QProcess process;
    process.start(QString::fromUtf8(OQX_EXECUTABLE), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, process.errorString().toUtf8()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

const QByteArray Pie = item("Apple pie", "Desserts", "Orchard Lane Almanac", "12");
const QByteArray Brulee = item("Cr\xE8me br\xFBl\xE9" "e", "Desserts", "Hollowmere Kitchen Book",
                               "219");

}  // namespace

class TestOqxProcess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exitStatuses_data();
    void exitStatuses();
    void takesTheQueryAsUtf8();
    void sortWritesRawBytesToStandardOutput();
};

void TestOqxProcess::exitStatuses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasOutput");
    QTest::addColumn<bool>("hasError");

    QTest::newRow("check accepted") << QStringList{u"check"_s, u"good.oqx"_s} << 0 << true << false;
    QTest::newRow("check empty") << QStringList{u"check"_s, u"empty.oqx"_s} << 1 << true << false;
    QTest::newRow("check missing") << QStringList{u"check"_s, u"none.oqx"_s} << 2 << false << true;
    QTest::newRow("list empty") << QStringList{u"list"_s, u"empty.oqx"_s} << 1 << false << true;
    QTest::newRow("find match")
        << QStringList{u"find"_s, u"recipe"_s, u"pie"_s, u"good.oqx"_s} << 0 << true << false;
    QTest::newRow("find no match")
        << QStringList{u"find"_s, u"recipe"_s, u"zzz"_s, u"good.oqx"_s} << 1 << false << true;
    QTest::newRow("usage error") << QStringList{u"list"_s} << 2 << false << true;
    QTest::newRow("unknown command") << QStringList{u"merge"_s} << 2 << false << true;
    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << true << false;
    QTest::newRow("command help") << QStringList{u"sort"_s, u"--help"_s} << 0 << true << false;
}

void TestOqxProcess::exitStatuses() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(bool, hasOutput);
    QFETCH(bool, hasError);
    FixtureDir dir;
    dir.write(u"good.oqx"_s, indexBytes({Pie, Brulee}));
    dir.write(u"empty.oqx"_s, {});
    for (QString& arg : args) {
        if (arg.endsWith(u".oqx"_s)) arg = dir.path(arg);
    }
    const Finished result = runOqx(args);
    QCOMPARE(result.status, status);
    QCOMPARE(!result.out.isEmpty(), hasOutput);
    QCOMPARE(!result.err.isEmpty(), hasError);
}

void TestOqxProcess::takesTheQueryAsUtf8() {
    FixtureDir dir;
    const QString path = dir.write(u"good.oqx"_s, indexBytes({Pie, Brulee}));
    const Finished result = runOqx({u"find"_s, u"recipe"_s, u"brûlée"_s, path});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out,
             "    2 Crème brûlée                 Desserts         Hollowmere Kitchen Book   219\n"_ba);
}

void TestOqxProcess::sortWritesRawBytesToStandardOutput() {
    FixtureDir dir;
    const QString path = dir.write(u"good.oqx"_s, indexBytes({Brulee, Pie}));
    const Finished result = runOqx({u"sort"_s, u"recipe"_s, path});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, indexBytes({Pie, Brulee}));
}

QTEST_GUILESS_MAIN(TestOqxProcess)
#include "tst_oqxprocess.moc"
