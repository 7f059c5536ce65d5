// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes recovery copies beside the event loop: the window hands over a snapshot and goes
// on at once; a thread of its own saves it. A newer snapshot of the same copy replaces one
// not yet written, and a removal waits for the save under way, so the order of what the
// user did is the order on disk.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "commands/RecoveryCopy.h"

namespace quorvel {

class RecoveryKeeper {
public:
    explicit RecoveryKeeper(QString folder);
    ~RecoveryKeeper();  // saves what is still waiting, then stops
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    const QString& folder() const { return folder_; }

    // The copy called name becomes these bytes (an index file) with this note.
    void keep(const QString& name, QByteArray bytes, RecoveryNote note);
    // The copy called name goes, with anything of it not yet written.
    void remove(const QString& name);
    // Returns once everything handed over is on disk (or has failed).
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
    };
    void run();
    void carryOut(const Job& job);

    const QString folder_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    int failures_ = 0;
    QString lastFailure_;
    std::thread worker_;
};

}  // namespace quorvel
