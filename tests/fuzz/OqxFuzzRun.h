// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the oqx fuzz targets share: a rule that aborts when broken, and oqx run in process
// with its output kept.

#include <QBuffer>
#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "oqx/Run.h"

namespace quorvel::fuzzing {

inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "oqx rule broken: %s\n", what);
        std::abort();
    }
}

struct Run {
    int status;
    QByteArray out;
    QByteArray err;
};

inline Run run(const QStringList& args) {
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int status = oqx::runOqx(args, out, err);
    return {status, out.data(), err.data()};
}

// No control character but the line end reaches the terminal.
inline bool visible(const QByteArray& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '\n' || (uchar(c) >= 0x20 && c != 0x7f); });
}

}  // namespace quorvel::fuzzing
