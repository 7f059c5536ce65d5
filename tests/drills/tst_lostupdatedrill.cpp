// SPDX-License-Identifier: GPL-3.0-or-later
// Lost updates: another program appends items to index files while they are rewritten
// (the program's Write, oqx rename --in-place over many files, sort onto its own file). An item
// appended must be in its file afterwards: oqx left the file as it was, and said so, or the item
// came after the new file was in place. Without a lock (the other program takes none) one moment is
// left: between the writer's last look and its rename, a few microseconds of a file's rewrite,
// where an item ends up only in the backup. The writers note when each last look begins
// (QUORVEL_LAST_LOOK_LOG); an item whose append had ended by then must never be lost, and
// those lost in that moment after it are counted and reported.

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <ctime>
#include <map>
#include <optional>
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

qint64 monotonicNow() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Appends the item as another program would; the moment its write had ended.
qint64 appendItem(const QString& path, const QByteArray& line) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) qFatal("cannot append to %s", qPrintable(path));
    const QByteArray bytes = line + "\r\n";
    if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        qFatal("short append");
    const qint64 ended = monotonicNow();
    ::close(fd);
    return ended;
}

// The moments the writers' last looks began, as they note them in the file that
// QUORVEL_LAST_LOOK_LOG names (this process's and the oqx it starts).
class LastLooks {
public:
    LastLooks() { qputenv(Variable, QFile::encodeName(dir_.filePath(QStringLiteral("looks")))); }
    ~LastLooks() { qunsetenv(Variable); }
    LastLooks(const LastLooks&) = delete;
    LastLooks& operator=(const LastLooks&) = delete;

    // Whether an append that ended at the moment given came before the last look at the file
    // named name, which must then have seen it. A file never looked at was never replaced:
    // every item appended to it counts.
    bool before(const QString& name, qint64 appendEnded) const {
        std::optional<qint64> latest;
        QFile log(dir_.filePath(QStringLiteral("looks")));
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : log.readAll().split('\n')) {
                const qsizetype blank = line.indexOf(' ');
                if (blank < 0 ||
                    QFileInfo(QFile::decodeName(line.mid(blank + 1))).fileName() != name)
                    continue;
                const qint64 began = line.left(blank).toLongLong();
                if (!latest || began > *latest) latest = began;
            }
        }
        return !latest || appendEnded < *latest;
    }

private:
    static constexpr const char* Variable = "QUORVEL_LAST_LOOK_LOG";
    QTemporaryDir dir_;
};

// The appended items no longer in their files: those whose append had ended before the last
// look (a fault: the look must have seen them), and those appended after it.
struct Lost {
    QStringList beforeTheLook;
    QStringList afterTheLook;

    QString beforeTheLookText(std::size_t appended) const {
        return QStringLiteral("%1 of %2 items appended before the last look were lost: %3")
            .arg(beforeTheLook.size())
            .arg(appended)
            .arg(beforeTheLook.join(u' '));
    }
};

// When the other program appends to a file: to every file once the first new copy appears
// (oqx has read them all by then), or to each file the moment oqx's new copy of it appears.
enum class When { AllOnceTheFirstCopyAppears, WhileTheNewCopyIsWritten };

struct Drill {
    QTemporaryDir dir;
    LastLooks looks;
    QStringList names;
    std::map<QString, qint64> appended;  // the moment each append ended, by file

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
                        for (const QString& name : names)
                            appended[name] =
                                appendItem(path(name), item(QStringLiteral("Theirs ") + name));
                        break;
                    }
                    const QString name = entry.left(mark + 4);
                    if (appended.count(name) != 0) continue;
                    appended[name] = appendItem(path(name), item(QStringLiteral("Theirs ") + name));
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

    Lost lost() const {
        Lost lost;
        for (const auto& [name, ended] : appended) {
            QFile file(path(name));
            if (file.open(QIODevice::ReadOnly) &&
                file.readAll().contains(item(QStringLiteral("Theirs ") + name)))
                continue;
            (looks.before(name, ended) ? lost.beforeTheLook : lost.afterTheLook) << name;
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
    QVERIFY(!drill.appended.empty());
    const Lost lost = drill.lost();
    qInfo(
        "%zu items appended to 20 files, %d files left as they were, %lld items lost after "
        "the last look",
        drill.appended.size(), left, qlonglong(lost.afterTheLook.size()));
    QVERIFY2(lost.beforeTheLook.isEmpty(),
             qPrintable(lost.beforeTheLookText(drill.appended.size())));
}

void LostUpdateDrillTest::sortOntoItselfKeepsWhatIsAppended() {
    int left = 0;
    int lostAfter = 0;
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
        const Lost lost = drill.lost();
        QVERIFY2(lost.beforeTheLook.isEmpty(),
                 qPrintable(QStringLiteral("sort %1: ").arg(round + 1) +
                            lost.beforeTheLookText(drill.appended.size())));
        lostAfter += int(lost.afterTheLook.size());
    }
    qInfo(
        "20 sorts of a.oqx onto itself, an item appended during each: %d left as they were, "
        "%d items lost after the last look",
        left, lostAfter);
}

// The program reads the index, an item is typed, and Write replaces the file, No to the
// backup; another program appends the moment Write's new copy appears. Write asks about
// the change (No keeps the file), or the item came after the new file was in place.
void LostUpdateDrillTest::writeKeepsWhatIsAppended() {
    int asked = 0;
    int appendedTo = 0;
    int lostAfter = 0;
    for (int round = 0; round < 20; ++round) {
        LastLooks looks;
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
        std::optional<qint64> appendEnded;
        std::thread other([&] {
            while (!done.load()) {
                const QStringList copies =
                    QDir(f.dirPath())
                        .entryList({QStringLiteral("Quorvel.oqx.~*")}, QDir::Files | QDir::Hidden);
                if (copies.isEmpty()) continue;
                appendEnded = appendItem(path, theirs);
                return;
            }
        });

        writeCommand(f.app);

        done = true;
        other.join();
        asked += f.rec.ui.boxAnswers.isEmpty() ? 1 : 0;
        f.rec.ui.boxAnswers.clear();  // not asked when the item came after the new file
        if (!appendEnded) continue;   // the other program never saw the new copy: nothing appended
        ++appendedTo;
        if (f.readFile(QStringLiteral("Quorvel.oqx")).contains(theirs)) continue;
        QVERIFY2(!looks.before(QStringLiteral("Quorvel.oqx"), *appendEnded),
                 qPrintable(QStringLiteral("Write %1: the item appended before the last look "
                                           "was lost")
                                .arg(round + 1)));
        ++lostAfter;
    }
    qInfo(
        "20 Writes, an item appended during %d: asked %d times, %d items lost after the last look",
        appendedTo, asked, lostAfter);
}

QTEST_GUILESS_MAIN(LostUpdateDrillTest)
#include "tst_lostupdatedrill.moc"
