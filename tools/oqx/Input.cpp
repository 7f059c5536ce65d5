// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/Input.h"

#include <atomic>
#include <memory>

#include "oqx/Arguments.h"

namespace quorvel::oqx {

namespace {

// Opens input by name: an ordinary path goes to openIndexFile, the standard input name to a
// wrapper around the device that a StandardInputScope has put into this pointer. Without a
// readable device there, openInput reports standard input as not open.
std::atomic<QIODevice*> standardInput{nullptr};

// Reads the device it is given without owning it: standard input stays open for the
// program when the reader is done.
class BorrowedDevice : public QIODevice {
public:
    explicit BorrowedDevice(QIODevice& device) : device_(device) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 got = device_.read(data, maxSize);
        if (got < 0) setErrorString(device_.errorString());
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& device_;
};

}  // namespace

bool isStandardInput(const QString& path) {
    return path == StandardInputName;
}

OpenedIndexFile openInput(const QString& path) {
    if (!isStandardInput(path)) return openIndexFile(path);
    QIODevice* in = standardInput.load();
    if (!in || !in->isReadable())
        return {nullptr,
                Outcome::failed(Failure::CannotOpen, QStringLiteral("standard input is not open"))};
    auto device = std::make_unique<BorrowedDevice>(*in);
    // Unbuffered, so that the wrapper reads no further ahead than its caller asks; bytes it took
    // into a buffer would be lost with it.
    device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return {std::move(device), {}};
}

// The exchange hands back the device set before, so nested scopes must end in reverse order to
// restore it.
StandardInputScope::StandardInputScope(QIODevice* in) : previous_(standardInput.exchange(in)) {}

StandardInputScope::~StandardInputScope() {
    standardInput.store(previous_);
}

}  // namespace quorvel::oqx
