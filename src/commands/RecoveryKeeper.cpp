// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/RecoveryKeeper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtDebug>

#include "core/IndexFile.h"
#include "files/ReplaceFile.h"

namespace quorvel {

RecoveryKeeper::RecoveryKeeper(QString folder)
    : folder_(std::move(folder)), worker_([this] { run(); }) {}

RecoveryKeeper::~RecoveryKeeper() {
    {
        std::lock_guard lock(mutex_);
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
        if (!jobs_.empty() && !jobs_.back().removal && jobs_.back().name == name) jobs_.pop_back();
        jobs_.push_back(Job{name, false, std::move(bytes), std::move(note), ticket});
    }
    wake_.notify_one();
    return ticket;
}

void RecoveryKeeper::remove(const QString& name) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(jobs_, [&](const Job& job) { return job.name == name; });
        jobs_.push_back(Job{name, true, {}, {}, 0});
    }
    wake_.notify_one();
}

bool RecoveryKeeper::waitUntilInPlace(quint64 ticket, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return progress_.wait_for(lock, limit, [&] { return inPlace_ >= ticket; });
}

void RecoveryKeeper::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    progress_.wait(lock, [&] { return jobs_.empty() && !busy_; });
}

int RecoveryKeeper::failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

QString RecoveryKeeper::lastFailure() const {
    std::lock_guard lock(mutex_);
    return lastFailure_;
}

void RecoveryKeeper::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and everything handed over is done
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();

        if (job.removal) {
            if (!removeRecoveryCopy(folder_, job.name))
                failed(job, QStringLiteral("could not be removed"));
        } else {
            const Outcome placed = putInPlace(job);
            {
                std::lock_guard placedLock(mutex_);
                inPlace_ = std::max(inPlace_, job.ticket);
            }
            progress_.notify_all();
            if (!placed)
                failed(job, placed.words());
            else if (const Outcome synced = syncFileAndFolder(recoveryCopyPath(folder_, job.name));
                     !synced)
                failed(job, synced.words());
            else if (const Outcome noteSynced =
                         syncFileAndFolder(recoveryNotePath(folder_, job.name));
                     !noteSynced)
                failed(job, noteSynced.words());
        }

        lock.lock();
        busy_ = false;
        if (jobs_.empty()) progress_.notify_all();
    }
}

// The copy first, then its note, each replaced whole: a program that ends between the two
// leaves a whole copy newer than its note, never a half-written one.
Outcome RecoveryKeeper::putInPlace(const Job& job) {
    if (!QDir().mkpath(folder_))
        return Outcome::failed(Failure::CannotWrite,
                               QStringLiteral("the folder could not be made"));
    const auto bytesWriter = [](const QByteArray& bytes) {
        return [&bytes](QIODevice& file) { return writeBytes(file, bytes); };
    };
    RecoveryNote described = job.note;
    described.copyDigest = changeDigestOf(job.bytes);
    const QByteArray note = formatRecoveryNote(described);
    Replacement quickly;
    quickly.sync = false;    // synced once both are in place
    quickly.newMode = 0600;  // the user's items are no one else's business
    Outcome placed =
        replaceFile(recoveryCopyPath(folder_, job.name), bytesWriter(job.bytes), quickly);
    if (placed)
        placed = replaceFile(recoveryNotePath(folder_, job.name), bytesWriter(note), quickly);
    return placed;
}

void RecoveryKeeper::failed(const Job& job, const QString& error) {
    qWarning("Recovery copy %s: %s", qUtf8Printable(folder_ + job.name), qUtf8Printable(error));
    std::lock_guard lock(mutex_);
    ++failures_;
    lastFailure_ = error;
}

}  // namespace quorvel
