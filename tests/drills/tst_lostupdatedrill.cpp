// SPDX-License-Identifier: GPL-3.0-or-later
// Lost updates: another program appends items to index files while they are rewritten
// (the program's Write, oqx rename --in-place over many files, sort onto its own file). An item
// appended must be in its file afterwards: oqx left the file as it was, and said so, or the item
// came after the new file was in place. Without a lock (the other program takes none) one moment is
// left: between oqx's last look and its rename, a few microseconds of a file's rewrite,
// where an item ends up only in the backup; the drill allows for that moment and no more.

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <set>
#include <thread>

#include "CommandFixture.h"
#include "commands/ReadCommand.h"
#include "commands/WriteCommand.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

constexpr int LimitMs = 60000;  // each oqx run, before it is counted as hung

QByteArray itemsNamed(const QString& pattern, int count) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += item(pattern.arg(i), QStringLiteral("Soups")) + "\r\n";
    return bytes;
}

void appendItem(const QString& path, const QByteArray& line) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) qFatal("cannot append to %s", qPrintable(path));
    const QByteArray bytes = line + "\r\n";
    if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        qFatal("short append");
    ::close(fd);
}

// When the other program appends to a file: to every file once the first new copy appears
// (oqx has read them all by then), or to each file the moment oqx's new copy of it appears.
enum class When { AllOnceTheFirstCopyAppears, WhileTheNewCopyIsWritten };

struct Drill {
    QTemporaryDir dir;
    QStringList names;
    std::set<QString> appended;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Runs oqx with the other program appending meanwhile; its error output.
    QByteArray run(const QStringList& args, When when) {
        std::atomic<bool> done{false};
        std::thread other([&] {
            while (!done.load() && appended.size() < std::size_t(names.size())) {
                for (const QString& entry :
                     QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
                    const qsizetype mark = entry.indexOf(QStringLiteral(".oqx.~"));
                    if (mark < 0) continue;
                    if (when == When::AllOnceTheFirstCopyAppears) {
                        for (const QString& name : names) {
                            appendItem(path(name), item(QStringLiteral("Theirs ") + name));
                            appended.insert(name);
                        }
                        break;
                    }
                    const QString name = entry.left(mark + 4);
                    if (appended.count(name) != 0) continue;
                    appendItem(path(name), item(QStringLiteral("Theirs ") + name));
                    appended.insert(name);
                }
            }
        });
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QString::fromUtf8(OQX_EXECUTABLE), args);
        const bool finished = process.waitForFinished(LimitMs);
        done = true;
        other.join();
        if (!finished) qFatal("oqx did not finish within %d ms", LimitMs);
        return process.readAllStandardError();
    }

    // The appended items no longer in their files.
    QStringList lost() const {
        QStringList lost;
        for (const QString& name : appended) {
            QFile file(path(name));
            if (!file.open(QIODevice::ReadOnly) ||
                !file.readAll().contains(item(QStringLiteral("Theirs ") + name)))
                lost << name;
        }
        return lost;
    }
};

}  // namespace

class LostUpdateDrillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void renameInPlaceKeepsWhatIsAppended_data();
    void renameInPlaceKeepsWhatIsAppended();
    void sortOntoItselfKeepsWhatIsAppended();
    void writeKeepsWhatIsAppended();
};

void LostUpdateDrillTest::renameInPlaceKeepsWhatIsAppended_data() {
    QTest::addColumn<When>("when");
    QTest::newRow("appended to all once oqx writes") << When::AllOnceTheFirstCopyAppears;
    QTest::newRow("appended while the new copy is written") << When::WhileTheNewCopyIsWritten;
}

void LostUpdateDrillTest::renameInPlaceKeepsWhatIsAppended() {
    QFETCH(When, when);
    Drill drill;
    QVERIFY(drill.dir.isValid());
    QStringList args{QStringLiteral("rename"), QStringLiteral("category"), QStringLiteral("Soups"),
                     QStringLiteral("Broths"), QStringLiteral("--in-place")};
    for (int n = 1; n <= 20; ++n) {
        const QString name = QStringLiteral("f%1.oqx").arg(n);
        QFile file(drill.path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(itemsNamed(QStringLiteral("Soup %1"), 16000));
        drill.names << name;
        args << name;
    }

    const QByteArray err = drill.run(args, when);

    const int left = int(err.count("changed since it was read; left as it is"));
    qInfo("%zu items appended to 20 files, %d files left as they were", drill.appended.size(),
          left);
    QVERIFY(!drill.appended.empty());
    const QStringList lost = drill.lost();
    QVERIFY2(lost.size() <= 2, qPrintable(QStringLiteral("%1 of %2 appended items lost: %3")
                                              .arg(lost.size())
                                              .arg(drill.appended.size())
                                              .arg(lost.join(u' '))));
}

void LostUpdateDrillTest::sortOntoItselfKeepsWhatIsAppended() {
    int left = 0;
    int lost = 0;
    for (int round = 0; round < 20; ++round) {
        Drill drill;
        QFile file(drill.path(QStringLiteral("a.oqx")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(itemsNamed(QStringLiteral("Soup %1"), 16000));
        file.close();
        drill.names << QStringLiteral("a.oqx");

        const QByteArray err =
            drill.run({QStringLiteral("sort"), QStringLiteral("recipe"), QStringLiteral("a.oqx"),
                       QStringLiteral("-o"), QStringLiteral("a.oqx")},
                      When::WhileTheNewCopyIsWritten);

        left += int(err.count("changed since it was read; left as it is"));
        lost += int(drill.lost().size());
    }
    qInfo(
        "20 sorts of a.oqx onto itself, an item appended during each: %d left as they were, "
        "%d items lost",
        left, lost);
    QVERIFY2(lost <= 2, qPrintable(QStringLiteral("%1 of 20 appended items lost").arg(lost)));
}

// The program reads the index, an item is typed, and Write replaces the file, No to the
// backup; another program appends the moment Write's new copy appears. Write asks about
// the change (No keeps the file), or the item came after the new file was in place.
void LostUpdateDrillTest::writeKeepsWhatIsAppended() {
    int asked = 0;
    int lost = 0;
    for (int round = 0; round < 20; ++round) {
        CommandFixture f;
        f.initialise(qint64(1) << 30);
        f.writeFile(QStringLiteral("Quorvel.oqx"), itemsNamed(QStringLiteral("Soup %1"), 15000));
        f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
        readCommand(f.app);
        QCOMPARE(f.app.store.itemCount(), 15000);
        QVERIFY(f.app.store.append(item(QStringLiteral("Typed"))));
        f.app.session.modified = true;
        f.rec.velkit.fileChoices = {FileChoice{f.dirPath(), QStringLiteral("Quorvel.oqx")}};
        f.rec.ui.boxAnswers = {Answer::No, Answer::No};  // no backup; keep the changed file
        const QString path = f.pathOf(QStringLiteral("Quorvel.oqx"));
        const QByteArray theirs = item(QStringLiteral("Theirs"));
        std::atomic<bool> done{false};
        std::thread other([&] {
            while (!done.load()) {
                const QStringList copies =
                    QDir(f.dirPath())
                        .entryList({QStringLiteral("Quorvel.oqx.~*")}, QDir::Files | QDir::Hidden);
                if (copies.isEmpty()) continue;
                appendItem(path, theirs);
                return;
            }
        });

        writeCommand(f.app);

        done = true;
        other.join();
        asked += f.rec.ui.boxAnswers.isEmpty() ? 1 : 0;
        f.rec.ui.boxAnswers.clear();  // not asked when the item came after the new file
        lost += f.readFile(QStringLiteral("Quorvel.oqx")).contains(theirs) ? 0 : 1;
    }
    qInfo("20 Writes, an item appended during each: asked %d times, %d items lost", asked, lost);
    QVERIFY2(lost <= 2, qPrintable(QStringLiteral("%1 of 20 appended items lost").arg(lost)));
}

QTEST_GUILESS_MAIN(LostUpdateDrillTest)
#include "tst_lostupdatedrill.moc"
