// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes this program's recovery copies beside the event loop: the window hands over a
// snapshot, a thread of its own saves it. A newer snapshot of the same copy replaces one
// not yet written, and a removal waits for the save under way, so the order of what the
// user did is the order on disk. Each save has two steps: the copy and its note are put
// in place (then a program that is killed finds them), and then synced to the disk (then
// a power cut does too).
//
// Every copy the keeper writes is its own: it holds the copy's lock from its first save
// (or from adopting a copy found) until it removes it or the program ends, so no other
// program offers, replaces or removes it meanwhile. The keeper never writes to a copy it
// does not hold.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "commands/RecoveryCopy.h"
#include "core/Outcome.h"
#include "files/FileLock.h"

namespace quorvel {

// Whether saves work, as the user was last told or is to be told.
struct RecoveryHealth {
    bool failing = false;
    QString why;  // when failing: what the last save ran into
};

class RecoveryKeeper {
public:
    explicit RecoveryKeeper(QString folder);
    ~RecoveryKeeper();  // saves what is still waiting, then stops; the copies stay
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    const QString& folder() const { return folder_; }

    // The copy called name, this program's own, becomes these bytes (an index file) with
    // this note. Returns the hand-over's number, for waitUntilInPlace.
    quint64 keep(const QString& name, QByteArray bytes, RecoveryNote note);
    // A copy found in the folder, whose lock the caller took, becomes this program's own.
    void adopt(const QString& name, FileLock lock);
    // Every own copy goes, with anything of them not yet written: the user wrote the
    // changes or chose to drop them.
    void removeAll();
    // Whether the keeper holds a copy of that name (one saved or adopted).
    bool holds(const QString& name) const;

    // Waits, at most `limit`, until hand-over `ticket` (or a newer one) is in place, so
    // that the program ending now would leave it; true when it is.
    bool waitUntilInPlace(quint64 ticket, std::chrono::milliseconds limit);
    // Returns once everything handed over is on the disk (or has failed).
    void waitUntilWritten();

    // How saves stand now, when that differs from what this returned last (at first: they
    // work); nothing otherwise. The window tells the user each change once.
    std::optional<RecoveryHealth> healthToTell();
    // How many saves failed so far (for the tests).
    int failures() const;

    // For the tests: runs in the keeper's thread before each save.
    void setBeforeEachSave(std::function<void()> hook);

private:
    enum class Kind { Save, RemoveAll };
    struct Job {
        Kind kind = Kind::Save;
        QString name;
        QByteArray bytes;
        RecoveryNote note;
        quint64 ticket = 0;
    };
    void run();
    Outcome save(const Job& job);
    Outcome putInPlace(const Job& job);
    Outcome removeOwn(const QString& name);
    void settle(const Outcome& outcome, const QString& name);
    void noteHealth(const Outcome& outcome);  // with mutex_ held

    const QString folder_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable progress_;
    std::deque<Job> jobs_;
    std::map<QString, FileLock> held_;  // the own copies, by name
    quint64 handedOver_ = 0;
    quint64 inPlace_ = 0;  // the newest hand-over put in place (or failed)
    bool busy_ = false;
    bool stopping_ = false;
    int failures_ = 0;
    RecoveryHealth health_;
    RecoveryHealth told_;
    std::function<void()> beforeEachSave_;
    std::thread worker_;
};

}  // namespace quorvel
