// SPDX-License-Identifier: GPL-3.0-or-later
// key-to-colour WINDOW KEY X Y WIDTH HEIGHT [TIMEOUT_MS]
//
// Waits until the rectangle of WINDOW (an X window id) shows no result text (blue), gives the
// window the keyboard, presses KEY (an X key name) as a user's keyboard does, and prints the
// milliseconds from the press to the first frame in which the rectangle shows blue text. The
// program under test runs on the same X display and nothing of it is linked here, so the time
// is what a user sees. Exit status 1 when either state does not come within TIMEOUT_MS
// (10000 when left out).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

// From the XTest extension's library (libXtst), whose header is not needed for one call.
extern "C" int XTestFakeKeyEvent(Display*, unsigned int keycode, Bool isPress, unsigned long delay);

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Text drawn in RGB(0,0,255), its anti-aliased edges included.
bool isBlue(unsigned long pixel) {
    const unsigned red = (pixel >> 16) & 0xff;
    const unsigned green = (pixel >> 8) & 0xff;
    const unsigned blue = pixel & 0xff;
    return blue >= 160 && red <= 110 && green <= 110;
}

// The blue pixels in the rectangle; -1 when the window cannot be read.
int bluePixels(Display* display, Window window, int x, int y, int width, int height) {
    XImage* image =
        XGetImage(display, window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return -1;
    int count = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            count += isBlue(XGetPixel(image, column, row));
    XDestroyImage(image);
    return count;
}

constexpr int ShownAbove = 20;  // fewer blue pixels are no text

void pause(long nanoseconds) {
    timespec t{0, nanoseconds};
    nanosleep(&t, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: key-to-colour WINDOW KEY X Y WIDTH HEIGHT [TIMEOUT_MS]\n");
        return 2;
    }
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    const char* keyName = argv[2];
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    const int width = std::atoi(argv[5]);
    const int height = std::atoi(argv[6]);
    const double timeoutMs = argc > 7 ? std::atof(argv[7]) : 10000.0;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key-to-colour: no X display\n");
        return 2;
    }
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(keyName));
    if (!key) {
        std::fprintf(stderr, "key-to-colour: no key %s\n", keyName);
        return 2;
    }

    const double waitingSince = nowMs();
    for (;;) {
        const int blue = bluePixels(display, window, x, y, width, height);
        if (blue < 0) {
            std::fprintf(stderr, "key-to-colour: window %s cannot be read\n", argv[1]);
            return 1;
        }
        if (blue <= ShownAbove) break;
        if (nowMs() - waitingSince > timeoutMs) {
            std::fprintf(stderr, "key-to-colour: the blue text does not go away\n");
            return 1;
        }
        pause(5000000);
    }
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);

    const double pressed = nowMs();
    XTestFakeKeyEvent(display, key, True, 0);
    XTestFakeKeyEvent(display, key, False, 0);
    XFlush(display);
    for (;;) {
        const int blue = bluePixels(display, window, x, y, width, height);
        if (blue > ShownAbove) {
            std::printf("%.1f\n", nowMs() - pressed);
            XCloseDisplay(display);
            return 0;
        }
        if (blue < 0 || nowMs() - pressed > timeoutMs) {
            std::fprintf(stderr, "key-to-colour: no blue text after the key\n");
            return 1;
        }
        pause(1000000);  // a look each millisecond, far finer than a frame
    }
}
