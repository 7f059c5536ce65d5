// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs oqx in this process with its output and errors caught.

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include "oqx/Run.h"

namespace quorvel::oqx::testing {

struct Outcome {
    int status;
    QByteArray out;
    QByteArray err;
};

inline Outcome run(const QStringList& args) {
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int status = runOqx(args, out, err);
    return {status, out.data(), err.data()};
}

}  // namespace quorvel::oqx::testing
