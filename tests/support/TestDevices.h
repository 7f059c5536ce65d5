// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Devices for reading tests: given bytes, handed out in short pieces, failing on cue.

#include <QByteArray>
#include <QIODevice>
#include <algorithm>

namespace quorvel::testing {

// Serves bytes at most `piece` at a time; once `failAt` bytes have been served, every
// further read fails (a disk that breaks off). failAt < 0: never fails, ends at the end.
class PiecewiseDevice : public QIODevice {
public:
    PiecewiseDevice(QByteArray bytes, qint64 piece, qint64 failAt = -1)
        : bytes_(std::move(bytes)), piece_(std::max<qint64>(1, piece)), failAt_(failAt) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 served() const { return served_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (failAt_ >= 0 && served_ >= failAt_) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        qint64 length = std::min({maxSize, piece_, qint64(bytes_.size()) - served_});
        if (failAt_ >= 0) length = std::min(length, failAt_ - served_);
        std::copy_n(bytes_.constData() + served_, length, data);
        served_ += length;
        return length;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 piece_;
    qint64 failAt_;
    qint64 served_ = 0;
};

}  // namespace quorvel::testing
