// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/RecoveryKeeper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtDebug>

#include "core/IndexFile.h"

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

void RecoveryKeeper::keep(const QString& name, QByteArray bytes, RecoveryNote note) {
    {
        std::lock_guard lock(mutex_);
        // Only the newest state of a copy matters: one still waiting is replaced.
        if (!jobs_.empty() && !jobs_.back().removal && jobs_.back().name == name) jobs_.pop_back();
        jobs_.push_back(Job{name, false, std::move(bytes), std::move(note)});
    }
    wake_.notify_one();
}

void RecoveryKeeper::remove(const QString& name) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(jobs_, [&](const Job& job) { return job.name == name; });
        jobs_.push_back(Job{name, true, {}, {}});
    }
    wake_.notify_one();
}

void RecoveryKeeper::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return jobs_.empty() && !busy_; });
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
        carryOut(job);
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void RecoveryKeeper::carryOut(const Job& job) {
    QString error;
    bool done = false;
    if (job.removal) {
        done = removeRecoveryCopy(folder_, job.name);
        if (!done) error = QStringLiteral("could not be removed");
    } else {
        // The copy first, then its note, each through the safe save: a crash between
        // leaves a whole copy newer than its note, never a half-written one.
        const auto bytesWriter = [](const QByteArray& bytes) {
            return [&bytes](QIODevice& file) { return writeBytes(file, bytes); };
        };
        RecoveryNote described = job.note;
        described.copyDigest =
            QCryptographicHash::hash(job.bytes, QCryptographicHash::Sha256).toHex();
        const QByteArray note = formatRecoveryNote(described);
        Outcome saved =
            Outcome::failed(Failure::CannotWrite, QStringLiteral("the folder could not be made"));
        if (QDir().mkpath(folder_))
            saved = saveFileSafely(recoveryCopyPath(folder_, job.name), bytesWriter(job.bytes));
        if (saved) saved = saveFileSafely(recoveryNotePath(folder_, job.name), bytesWriter(note));
        done = bool(saved);
        error = saved.words();
    }
    if (done) return;
    qWarning("Recovery copy %s: %s", qUtf8Printable(folder_ + job.name), qUtf8Printable(error));
    std::lock_guard lock(mutex_);
    ++failures_;
    lastFailure_ = error;
}

}  // namespace quorvel
