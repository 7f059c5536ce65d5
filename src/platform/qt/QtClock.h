// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waits in a local event loop that takes no user input: the windows keep painting, and
// keys and clicks that arrive meanwhile are handled once the wait is over.

#include "platform/Clock.h"

namespace quorvel {

class QtClock final : public Clock {
public:
    void waitTicks(int ticks) override;
    void waitMs(int ms) override;
};

}  // namespace quorvel
