// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Made-up index items for benchmarks and large test files: the same seed gives the same
// items on every machine.

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace quorvel::bench {

class IndexGenerator {
public:
    // markedPerMille: about this many items in a thousand get the deletion mark.
    explicit IndexGenerator(quint64 seed, int markedPerMille = 0);

    QByteArray nextItem();  // 75 Windows-1252 bytes

private:
    quint64 next();  // splitmix64: fixed arithmetic, unlike the library distributions
    int below(int bound) { return int(next() % quint64(bound)); }

    quint64 state_;
    int markedPerMille_;
};

// count items, each with CR LF, as an index file holds them.
QByteArray generateIndex(int count, quint64 seed, int markedPerMille = 0);

// Streams count items to the device; false with the reason when a write fails.
bool writeGeneratedIndex(QIODevice& device, qint64 count, quint64 seed, int markedPerMille,
                         QString* error);

}  // namespace quorvel::bench
