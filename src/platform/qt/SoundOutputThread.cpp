// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SoundOutputThread.h"

#include <QDeadlineTimer>
#include <chrono>
#include <mutex>
#include <vector>

#include "platform/qt/WaveData.h"

namespace quorvel {

namespace {

// At the end of the run, how long the thread may take to close the output.
constexpr int CloseMs = 1000;

// Threads left running when their output was closed, held up by a server: never deleted
// (a running thread can be neither deleted nor joined) and still reachable from here until
// the process ends, so that a leak check does not take them for lost.
void abandon(std::unique_ptr<QThread> thread) {
    static std::mutex mutex;
    static auto* abandoned = new std::vector<QThread*>;
    std::lock_guard lock(mutex);
    abandoned->push_back(thread.release());
}

}  // namespace

int outputFramesMs(const QByteArray& frames) {
    return int(frames.size() * 1000LL / (OutputSampleRate * OutputChannels * 2));
}

SoundOutputThread::SoundOutputThread(Opener open)
    : thread_(std::make_unique<QThread>()), context_(std::make_unique<QObject>()) {
    context_->moveToThread(thread_.get());
    thread_->start();
    // The output is opened before the first cue reaches the thread.
    QMetaObject::invokeMethod(
        context_.get(), [output = output_, open = std::move(open)] { *output = open(); },
        Qt::QueuedConnection);
}

SoundOutputThread::~SoundOutputThread() {
    bool held;
    {
        std::lock_guard lock(shared_->mutex);
        held = shared_->busy;
    }
    // What the thread made goes on the thread, the context object with it, and only then does
    // the thread's loop end: a quit asked from here could end it before the close was run.
    QObject* context = context_.release();
    QMetaObject::invokeMethod(context, [output = output_, context] {
        output->reset();
        delete context;
        QThread::currentThread()->quit();
    });
    // A thread held up by an unanswering server is not waited for: it is left running until
    // the process ends, rather than keep the program from ending.
    if (held || !thread_->wait(QDeadlineTimer(CloseMs))) abandon(std::move(thread_));
}

bool SoundOutputThread::start(const QByteArray& frames) {
    const QDeadlineTimer soundEnds(outputFramesMs(frames));
    std::unique_lock lock(shared_->mutex);
    if (shared_->busy) return false;
    shared_->busy = true;
    shared_->sounded = false;
    QMetaObject::invokeMethod(
        context_.get(),
        [output = output_, shared = shared_, frames, soundEnds] {
            // A cue the program has already stopped waiting for would sound late: dropped.
            const bool sounded = *output && !soundEnds.hasExpired() && (*output)->start(frames);
            std::lock_guard lock(shared->mutex);
            shared->busy = false;
            shared->sounded = sounded;
            shared->answered.notify_all();
        },
        Qt::QueuedConnection);
    const bool answered =
        shared_->answered.wait_for(lock, std::chrono::milliseconds(soundEnds.remainingTime()),
                                   [this] { return !shared_->busy; });
    return answered && shared_->sounded;
}

}  // namespace quorvel
