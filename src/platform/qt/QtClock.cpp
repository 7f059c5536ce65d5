// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtClock.h"

#include <QEventLoop>
#include <QTimer>

namespace quorvel {

void QtClock::waitTicks(int ticks) {
    // Zero or fewer ticks return at once. Otherwise the timer must be armed before exec, which
    // returns only on quit.
    if (ticks <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ticks * TickMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quorvel
