// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtClock.h"

#include <QEventLoop>
#include <QTimer>

namespace quorvel {

// Waits by running a local event loop until a single-shot timer ends it; a wait of zero or less
// returns at once.
void QtClock::waitTicks(int ticks) {
    if (ticks > 0) waitMs(ticks * TickMs);
}

void QtClock::waitMs(int ms) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quorvel
