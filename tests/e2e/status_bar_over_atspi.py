"""Reads the program over AT-SPI as a screen reader does: finds its status bar, presses z
and expects the Size report as the status bar's name and as an announcement."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

app_pid = int(sys.argv[1])


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def window_id(title, seconds=20):
    for _ in range(seconds * 10):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    fail("no window " + title)


def press(window, key):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.get_process_id() == app_pid:
                return app
        time.sleep(0.1)
    fail("the program is not on the accessibility bus")


def with_role(node, role):
    found = []
    if node.getRole() == role:
        found.append(node)
    for child in node:
        if child is not None:
            found.extend(with_role(child, role))
    return found


press(window_id("Quorvel v6.0"), "Return")                   # the about box
press(window_id(r"QuorvelW - Read"), "Return")               # the read notice
main = window_id(r"Quorvel v6.1 \[QuorvelW\]")
app = application()
bars = with_role(app, pyatspi.ROLE_STATUS_BAR)
if len(bars) != 1:
    fail("expected one status bar, found %d" % len(bars))
bar = bars[0]
if bar.name != "":
    fail("status bar not empty before z: %r" % bar.name)
print("ok: one status bar, empty")

heard = []  # (event, name) as a screen reader hears them


def listen(event):
    source = event.source
    if source is None:
        return
    role = source.getRole()
    if event.type.startswith("object:property-change:accessible-name") and role == pyatspi.ROLE_STATUS_BAR:
        heard.append(("name", source.name))
    elif event.type.startswith("object:state-changed:showing") and role == pyatspi.ROLE_NOTIFICATION \
            and event.detail1:
        heard.append(("announced", source.name))


pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name",
                                       "object:state-changed:showing")
GLib.timeout_add(300, lambda: press(main, "z") and False)
GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() and False)
pyatspi.Registry.start()

report = bar.name
if not report.startswith("Files in Memory: 12") or "Room Left:" not in report:
    fail("status bar name after z: %r" % report)
print("ok: the status bar's name is the Size report: " + report)
if ("name", report) not in heard:
    fail("no name-changed event with the report; heard %r" % heard)
print("ok: the status bar told of the change")
if ("announced", report) not in heard:
    fail("the report was not announced; heard %r" % heard)
print("ok: the report was announced")
