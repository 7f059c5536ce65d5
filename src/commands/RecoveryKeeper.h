// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes recovery copies beside the event loop: the window hands over a snapshot, a thread
// of its own saves it. A newer snapshot of the same copy replaces one not yet written, and
// a removal waits for the save under way, so the order of what the user did is the order
// on disk. Each save has two steps: the copy and its note are put in place (then a program
// that is killed finds them), and then synced to the disk (then a power cut does too).

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "commands/RecoveryCopy.h"
#include "core/Outcome.h"

namespace quorvel {

class RecoveryKeeper {
public:
    explicit RecoveryKeeper(QString folder);
    ~RecoveryKeeper();  // saves what is still waiting, then stops
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    const QString& folder() const { return folder_; }

    // The copy called name becomes these bytes (an index file) with this note. Returns
    // the hand-over's number, for waitUntilInPlace.
    quint64 keep(const QString& name, QByteArray bytes, RecoveryNote note);
    // The copy called name goes, with anything of it not yet written.
    void remove(const QString& name);

    // Waits, at most `limit`, until hand-over `ticket` (or a newer one) is in place, so
    // that the program ending now would leave it; true when it is.
    bool waitUntilInPlace(quint64 ticket, std::chrono::milliseconds limit);
    // Returns once everything handed over is on the disk (or has failed).
    void waitUntilWritten();

    // How many saves failed so far, and the last reason (for the log and the tests).
    int failures() const;
    QString lastFailure() const;

private:
    struct Job {
        QString name;
        bool removal = false;
        QByteArray bytes;
        RecoveryNote note;
        quint64 ticket = 0;
    };
    void run();
    Outcome putInPlace(const Job& job);
    void failed(const Job& job, const QString& error);

    const QString folder_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable progress_;
    std::deque<Job> jobs_;
    quint64 handedOver_ = 0;
    quint64 inPlace_ = 0;  // the newest hand-over put in place (or failed)
    bool busy_ = false;
    bool stopping_ = false;
    int failures_ = 0;
    QString lastFailure_;
    std::thread worker_;
};

}  // namespace quorvel
