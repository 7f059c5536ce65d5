// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio output opened and driven on a thread of its own, so that a sound server that
// accepts the connection and never answers cannot freeze the program: the sound library
// waits for such a server for half a minute. A cue waits for the thread at most as long as
// the sound lasts; while the thread has not answered, later cues are silent and hold nothing.

#include <QThread>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/qt/SoundOutput.h"

namespace quorvel {

class SoundOutputThread final : public SoundOutput {
public:
    // Opens the output; called on the thread, which also makes every call on what it opened.
    using Opener = std::function<std::unique_ptr<SoundOutput>()>;
    explicit SoundOutputThread(Opener open);
    // Ends the output on its thread; a thread still held up by the server is left behind.
    ~SoundOutputThread() override;

    bool start(const QByteArray& frames) override;

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable answered;
        bool busy = false;  // a cue handed to the thread and not yet answered
        bool sounded = false;
    };

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<QObject> context_;  // lives on the thread; calls are queued to it
    std::shared_ptr<std::unique_ptr<SoundOutput>> output_ =
        std::make_shared<std::unique_ptr<SoundOutput>>();
};

// How long frames in the output format play.
int outputFramesMs(const QByteArray& frames);

}  // namespace quorvel
