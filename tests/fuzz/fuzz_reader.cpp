// SPDX-License-Identifier: GPL-3.0-or-later
// The reader and checker against a byte-at-a-time model of the reading rules, at the
// capacities 0, 1000, 2000 and 16000, on a device that hands out short pieces and may
// fail. Input: one byte of settings, then the file's bytes.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "TestDevices.h"
#include "core/IndexFile.h"

using namespace quorvel;

namespace {

struct Model {
    std::vector<QByteArray> lines;
    bool complete = true;
};

// LF ends a line, a CR just before it goes, a line is cut after 261 bytes, a last line
// without LF is dropped, and reading stops after `capacity` lines.
Model modelRead(const QByteArray& bytes, int capacity) {
    Model model;
    QByteArray line;
    qsizetype at = 0;
    for (; at < bytes.size() && int(model.lines.size()) < capacity; ++at) {
        const char byte = bytes[at];
        if (byte == '\n') {
            if (line.endsWith('\r')) line.chop(1);
            model.lines.push_back(line);
            line.clear();
            continue;
        }
        line += byte;
        if (line.size() == MaxLineBytes) {
            model.lines.push_back(line);
            line.clear();
        }
    }
    model.complete = at == bytes.size() && line.isEmpty();
    return model;
}

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "reader differs from the model: %s\n", what);
        std::abort();
    }
}

// Free memory that gives each capacity by the program's formula.
constexpr qint64 FreeBytesFor[] = {0, 150'150, 300'300, 8'388'608};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t settings = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    IndexStore store;
    store.initialise(FreeBytesFor[settings & 3]);
    const qint64 piece = (settings >> 2 & 7) == 0 ? 1 << 20 : 1 + (settings >> 2 & 7) * 37;
    const bool failing = (settings & 0x20) != 0;
    const qint64 failAt = failing ? (settings >> 6) * qint64(bytes.size()) / 4 : -1;
    testing::PiecewiseDevice device(bytes, piece, failAt);

    const ReadResult read = readIndex(device, store);
    const bool complete = read.complete;
    const Model model = modelRead(bytes, store.capacity());

    if (!read) {
        require(failing, "a read failed on a device that never fails");
        require(read.failure() == Failure::BrokeOff, "a failed read not typed as broken off");
        require(!read.words().isEmpty(), "a failure without words");
        return 0;
    }
    require(int(model.lines.size()) == store.itemCount(), "line count");
    // The store holds a line's length as read and its first 81 bytes.
    for (int n = 1; n <= store.itemCount(); ++n) {
        const QByteArray& expected = model.lines[std::size_t(n - 1)];
        require(store.lineLength(n) == expected.size(), "line length");
        require(store.lineView(n) == QByteArrayView(expected).first(
                                         std::min<qsizetype>(expected.size(), NumberedLineLength)),
                "line bytes");
    }
    if (!failing) require(complete == model.complete, "the whole-file flag");

    const CheckResult check = checkIndex(store);
    if (model.lines.empty()) {
        require(check.outcome == CheckOutcome::Empty, "empty outcome");
        return 0;
    }
    std::size_t bad = 0;
    while (bad < model.lines.size() && model.lines[bad].size() == RecordLength) ++bad;
    if (bad == model.lines.size()) {
        require(check.outcome == CheckOutcome::Accepted, "accepted outcome");
    } else {
        require(check.outcome == CheckOutcome::Corrupted, "corrupted outcome");
        require(check.badLine == int(bad) + 1, "the bad line");
        require(check.badLength == int(model.lines[bad].size()), "the bad length");
    }
    return 0;
}
