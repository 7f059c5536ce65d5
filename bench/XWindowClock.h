// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks' small X clients share: a monotonic clock in milliseconds and a
// window's title.

#include <X11/Xlib.h>
#include <time.h>

#include <string>

inline double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

inline std::string titleOf(Display* display, Window window) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return {};
    std::string title(name);
    XFree(name);
    return title;
}
