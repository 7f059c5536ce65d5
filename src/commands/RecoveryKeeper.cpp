// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/RecoveryKeeper.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QtDebug>

#include "core/IndexFile.h"
#include "files/PrivateFiles.h"
#include "files/ReplaceFile.h"

namespace quorvel {

// Saves and removes recovery copies on one worker thread, so that the window need not wait for the
// disk to sync. keep and remove queue jobs under mutex_ and wake run, which takes them in order
// and does the file work with the lock released. Each save gets a ticket; inPlace_ rises to it
// once the files have been dealt with but before they are synced, and waitUntilInPlace waits for
// that point. The destructor lets the worker finish the whole queue before it joins.
RecoveryKeeper::RecoveryKeeper(QString folder)
    : folder_(std::move(folder)), worker_([this] { run(); }) {}

RecoveryKeeper::~RecoveryKeeper() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

quint64 RecoveryKeeper::keep(const QString& name, QByteArray bytes, RecoveryNote note) {
    quint64 ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = ++handedOver_;
        // Only the newest state of a copy matters: one still waiting is replaced.
        if (!jobs_.empty() && jobs_.back().kind == Kind::Save && jobs_.back().name == name)
            jobs_.pop_back();
        jobs_.push_back(Job{Kind::Save, name, std::move(bytes), std::move(note), ticket});
    }
    wake_.notify_one();
    return ticket;
}

void RecoveryKeeper::adopt(const QString& name, FileLock lock) {
    std::lock_guard guard(mutex_);
    held_.insert_or_assign(name, std::move(lock));
}

void RecoveryKeeper::removeAll() {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(jobs_, [](const Job& job) { return job.kind == Kind::Save; });
        jobs_.push_back(Job{Kind::RemoveAll, {}, {}, {}, 0});
    }
    wake_.notify_one();
}

bool RecoveryKeeper::holds(const QString& name) const {
    std::lock_guard lock(mutex_);
    return held_.count(name) != 0;
}

bool RecoveryKeeper::waitUntilInPlace(quint64 ticket, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // False when the limit runs out. True says that the attempt is over, not that it succeeded: a
    // failed one raises inPlace_ as well, so the window is not held up.
    return progress_.wait_for(lock, limit, [&] { return inPlace_ >= ticket; });
}

void RecoveryKeeper::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job that has left the queue but is still being worked on, syncing included.
    progress_.wait(lock, [&] { return jobs_.empty() && !busy_; });
}

std::optional<RecoveryHealth> RecoveryKeeper::healthToTell() {
    std::lock_guard lock(mutex_);
    if (health_.failing == told_.failing) return std::nullopt;
    told_ = health_;
    return health_;
}

int RecoveryKeeper::failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

void RecoveryKeeper::setBeforeEachSave(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    beforeEachSave_ = std::move(hook);
}

void RecoveryKeeper::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and everything handed over is done
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        const std::function<void()> hook = beforeEachSave_;
        lock.unlock();

        switch (job.kind) {
            case Kind::Save:
                if (hook) hook();
                settle(save(job), job.name);
                break;
            case Kind::RemoveAll: {
                QStringList names;
                {
                    std::lock_guard namesLock(mutex_);
                    for (const auto& entry : held_) names << entry.first;
                }
                for (const QString& name : names) settle(removeOwn(name), name);
                break;
            }
        }

        lock.lock();
        busy_ = false;
        if (jobs_.empty()) progress_.notify_all();
    }
}

// Takes the copy's lock at its first save, puts it in place (the window may go on then)
// and syncs it.
Outcome RecoveryKeeper::save(const Job& job) {
    Outcome outcome = putInPlace(job);
    {
        std::lock_guard lock(mutex_);
        inPlace_ = std::max(inPlace_, job.ticket);
        noteHealth(outcome);  // known to the window when its wait ends
    }
    progress_.notify_all();
    if (outcome) outcome = syncFileAndFolder(recoveryCopyPath(folder_, job.name));
    if (outcome) outcome = syncFileAndFolder(recoveryNotePath(folder_, job.name));
    if (!outcome) {
        std::lock_guard lock(mutex_);
        noteHealth(outcome);
    }
    return outcome;
}

void RecoveryKeeper::noteHealth(const Outcome& outcome) {
    health_ = outcome ? RecoveryHealth{} : RecoveryHealth{true, outcome.words()};
}

// The copy first, then its note, each replaced whole: a program that ends between the two
// leaves a whole copy newer than its note, never a half-written one.
Outcome RecoveryKeeper::putInPlace(const Job& job) {
    if (const Outcome folder = makePrivateFolder(folder_); !folder)
        return Outcome::failed(
            folder.failure(),
            QCoreApplication::translate("quorvel::RecoveryKeeper", "the folder ") + folder_ +
                QCoreApplication::translate("quorvel::RecoveryKeeper", " cannot be used: ") +
                folder.words());
    if (!holds(job.name)) {
        Expected<FileLock> lock = FileLock::take(recoveryLockPath(folder_, job.name));
        if (!lock) return lock.error();
        adopt(job.name, std::move(*lock));
    }
    const auto bytesWriter = [](const QByteArray& bytes) {
        return [&bytes](QIODevice& file) { return writeBytes(file, bytes); };
    };
    RecoveryNote described = job.note;
    described.copyDigest = changeDigestOf(job.bytes);
    const QByteArray note = formatRecoveryNote(described);
    Replacement quickly;
    quickly.sync = false;    // synced once both are in place
    quickly.newMode = 0600;  // the user's items are no one else's business
    quickly.ownership = FileOwnership{::geteuid(), ::getegid(), 0600};
    Outcome placed =
        replaceFile(recoveryCopyPath(folder_, job.name), bytesWriter(job.bytes), quickly);
    if (placed)
        placed = replaceFile(recoveryNotePath(folder_, job.name), bytesWriter(note), quickly);
    return placed;
}

// Removes an own copy, its note and then its lock; a name not held is left alone.
Outcome RecoveryKeeper::removeOwn(const QString& name) {
    FileLock lock;
    {
        std::lock_guard guard(mutex_);
        const auto found = held_.find(name);
        if (found == held_.end()) return Outcome();
        lock = std::move(found->second);
        held_.erase(found);
    }
    const Outcome removed = removeRecoveryCopy(folder_, name);
    if (removed)
        lock.removeAndRelease();
    else
        adopt(name, std::move(lock));  // still there: still ours
    return removed;
}

// A failure is counted and logged; whether saving works is noted by the save itself.
void RecoveryKeeper::settle(const Outcome& outcome, const QString& name) {
    if (outcome) return;
    qWarning("Recovery copy %s: %s", qUtf8Printable(folder_ + name),
             qUtf8Printable(outcome.words()));
    std::lock_guard lock(mutex_);
    ++failures_;
}

}  // namespace quorvel
