// SPDX-License-Identifier: GPL-3.0-or-later
// exec-to-frame TITLE COMMAND [ARG...]
//
// Starts COMMAND and prints the milliseconds from its start (just before the exec) to the
// first frame of a top-level window titled TITLE that shows something drawn (more than one
// colour), then the program's resident memory at that moment in kilobytes (VmRSS), and ends
// the program. It runs on the program's X display and links nothing of it, so the time is a
// user's, the window system's part included. Exit status 1 when no such frame comes within
// 20 seconds.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "XWindowClock.h"

namespace {

// The window shows more than one colour: something is drawn in it.
bool drawn(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool other = false;
    for (int y = 0; y < attributes.height && !other; y += 2)
        for (int x = 0; x < attributes.width && !other; x += 2)
            other = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return other;
}

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;  // a window may go away between the event and the look at it
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: exec-to-frame TITLE COMMAND [ARG...]\n");
        return 2;
    }
    const std::string title = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "exec-to-frame: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double started = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    Window shown = 0;
    int status = 0;
    while (nowMs() - started < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && titleOf(display, event.xmap.window) == title)
                shown = event.xmap.window;
        }
        if (shown && drawn(display, shown)) {
            const double ms = nowMs() - started;
            std::printf("%.1f %ld\n", ms, residentKb(child));
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 0;
        }
        if (waitpid(child, &status, WNOHANG) == child) break;
        timespec pause{0, 200000};  // 0.2 ms between looks
        nanosleep(&pause, nullptr);
    }
    std::fprintf(stderr, "exec-to-frame: no drawn window \"%s\"\n", title.c_str());
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return 1;
}
