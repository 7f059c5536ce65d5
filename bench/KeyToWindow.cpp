// SPDX-License-Identifier: GPL-3.0-or-later
// key-to-window BEFORE AFTER [KEY] [TIMEOUT_MS]
//
// Waits until a top-level window titled BEFORE is shown, gives it the keyboard, presses KEY
// (an X key name, "Return" when left out) as a user's keyboard does, and prints the
// milliseconds from the press to the moment a top-level window titled AFTER is shown. The
// program under test runs on the same X display; nothing of it is linked here, so the time
// is what a user sees, the window system's part included. Exit status 1 when either window
// does not come within TIMEOUT_MS (10000 when left out).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "XWindowClock.h"

// From the XTest extension's library (libXtst), whose header is not needed for one call.
extern "C" int XTestFakeKeyEvent(Display*, unsigned int keycode, Bool isPress, unsigned long delay);

namespace {

bool isShown(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// A shown top-level window with the title, or 0.
Window shownTitled(Display* display, const char* title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i)
        if (titleOf(display, children[i]) == title && isShown(display, children[i]))
            found = children[i];
    if (children) XFree(children);
    return found;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;  // a window may go away between the listing and the question
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: key-to-window BEFORE AFTER [KEY] [TIMEOUT_MS]\n");
        return 2;
    }
    const char* before = argv[1];
    const char* after = argv[2];
    const char* keyName = argc > 3 ? argv[3] : "Return";
    const double timeoutMs = argc > 4 ? std::atof(argv[4]) : 10000.0;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key-to-window: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(keyName));
    if (!key) {
        std::fprintf(stderr, "key-to-window: no key %s\n", keyName);
        return 2;
    }

    const double waitingSince = nowMs();
    Window target = 0;
    while (!(target = shownTitled(display, before))) {
        if (nowMs() - waitingSince > timeoutMs) {
            std::fprintf(stderr, "key-to-window: no window \"%s\"\n", before);
            return 1;
        }
        timespec pause{0, 1000000};
        nanosleep(&pause, nullptr);
    }
    // The window may be shown before the program is ready for keys; it is when it has the
    // focus, which it takes as it is shown (there is no window manager on this display).
    XSetInputFocus(display, target, RevertToParent, CurrentTime);
    XSync(display, False);

    // Every window shown from now on is told of, by the root's substructure events.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    if (Window already = shownTitled(display, after); already && already != target) {
        std::fprintf(stderr, "key-to-window: \"%s\" is shown already\n", after);
        return 1;
    }

    const double pressed = nowMs();
    XTestFakeKeyEvent(display, key, True, 0);
    XTestFakeKeyEvent(display, key, False, 0);
    XFlush(display);

    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) continue;
            const Window shown = event.xmap.window;
            if (shown != target && titleOf(display, shown) == after) {
                std::printf("%.3f\n", nowMs() - pressed);
                XCloseDisplay(display);
                return 0;
            }
        }
        if (nowMs() - pressed > timeoutMs) {
            std::fprintf(stderr, "key-to-window: no window \"%s\" after the key\n", after);
            return 1;
        }
        timespec pause{0, 100000};  // 0.1 ms between looks at the event queue
        nanosleep(&pause, nullptr);
    }
}
