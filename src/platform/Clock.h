// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every wait of the program goes through here, so tests never sleep.

namespace quorvel {

inline constexpr int TickMs = 55;

class Clock {
public:
    virtual ~Clock() = default;
    // Waits ticks x 55 ms. Painting goes on; user input is taken only afterwards.
    virtual void waitTicks(int ticks) = 0;
    // Waits that many milliseconds in the same way: the hold of a sound cue.
    virtual void waitMs(int ms) = 0;
};

}  // namespace quorvel
