// SPDX-License-Identifier: GPL-3.0-or-later
// The audio output on a thread of its own: a cue never waits for it longer than the sound,
// one held up (a sound server that accepts and never answers) leaves the program silent and
// going on, and one that answers plays every cue as before.

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

#include "platform/qt/SoundOutputThread.h"
#include "platform/qt/WaveData.h"

using namespace quorvel;

namespace {

QByteArray framesOfMs(int ms) {
    return QByteArray(qsizetype(ms) * OutputSampleRate / 1000 * OutputChannels * 2, '\0');
}

// Records the thread each sound was started on, and answers as told.
struct ThreadRecordingOutput final : SoundOutput {
    std::atomic<int>* started;
    std::atomic<QThread*>* on;
    bool accepts;
    ThreadRecordingOutput(std::atomic<int>* s, std::atomic<QThread*>* t, bool a)
        : started(s), on(t), accepts(a) {}
    bool start(const QByteArray&) override {
        ++*started;
        *on = QThread::currentThread();
        return accepts;
    }
};

}  // namespace

class TestSoundThread : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anAnsweringOutputPlaysEveryCueOnItsOwnThread_data();
    void anAnsweringOutputPlaysEveryCueOnItsOwnThread();
    void anOutputHeldUpCostsTheFirstCueAtMostItsLengthAndLaterOnesNothing();
    void aCueNotStartedWithinItsLengthIsDroppedAndTheNextSounds();
};

void TestSoundThread::anAnsweringOutputPlaysEveryCueOnItsOwnThread_data() {
    QTest::addColumn<bool>("accepts");
    QTest::newRow("sounding") << true;
    QTest::newRow("server gone") << false;
}

void TestSoundThread::anAnsweringOutputPlaysEveryCueOnItsOwnThread() {
    QFETCH(bool, accepts);
    std::atomic<int> started = 0;
    std::atomic<QThread*> on = nullptr;
    std::atomic<QThread*> openedOn = nullptr;
    {
        SoundOutputThread output([&] {
            openedOn = QThread::currentThread();
            return std::make_unique<ThreadRecordingOutput>(&started, &on, accepts);
        });
        for (int cue = 1; cue <= 3; ++cue) {
            QElapsedTimer took;
            took.start();
            QCOMPARE(output.start(framesOfMs(520)), accepts);
            QCOMPARE(started.load(), cue);
            QVERIFY2(took.elapsed() < 100, qPrintable(QString::number(took.elapsed())));
        }
        QVERIFY(on.load() != QThread::currentThread());
        QCOMPARE(on.load(), openedOn.load());
    }
}

void TestSoundThread::anOutputHeldUpCostsTheFirstCueAtMostItsLengthAndLaterOnesNothing() {
    // What the held-up thread uses outlives this test: the thread goes on after it.
    struct Held {
        QSemaphore answer;
        std::atomic<int> started = 0;
        std::atomic<QThread*> on = nullptr;
    };
    const auto held = std::make_shared<Held>();
    QElapsedTimer took;
    {
        SoundOutputThread output([held] {
            held->answer.acquire();  // the server that never answers
            return std::make_unique<ThreadRecordingOutput>(&held->started, &held->on, true);
        });
        took.start();
        QVERIFY(!output.start(framesOfMs(300)));
        const qint64 first = took.elapsed();
        QVERIFY2(first >= 290 && first < 300 + 100, qPrintable(QString::number(first)));
        took.restart();
        QVERIFY(!output.start(framesOfMs(520)));
        QVERIFY(!output.start(framesOfMs(520)));
        QVERIFY2(took.elapsed() < 50, qPrintable(QString::number(took.elapsed())));
        took.restart();
    }
    // The program ends at once, its output thread left held up.
    QVERIFY2(took.elapsed() < 50, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(held->started.load(), 0);
    held->answer.release();
}

void TestSoundThread::aCueNotStartedWithinItsLengthIsDroppedAndTheNextSounds() {
    QSemaphore answer;
    std::atomic<int> started = 0;
    std::atomic<QThread*> on = nullptr;
    SoundOutputThread output([&] {
        answer.acquire();  // a slow server: it answers after the first cue has ended
        return std::make_unique<ThreadRecordingOutput>(&started, &on, true);
    });
    QVERIFY(!output.start(framesOfMs(60)));
    answer.release();
    QVERIFY(QTest::qWaitFor([&] { return output.start(framesOfMs(520)); }, 5000));
    QCOMPARE(started.load(), 1);  // the first, late, never started
}

QTEST_GUILESS_MAIN(TestSoundThread)
#include "tst_platform_soundthread.moc"
