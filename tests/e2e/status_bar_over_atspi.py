# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program over AT-SPI as a screen reader does: finds its status bar, presses z
and expects the Size report as the status bar's name and as an announcement; then finds the
menu entries read as words with their help, and opens the File menu to hear its first entry."""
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

entries = with_role(app, pyatspi.ROLE_MENU_ITEM)
marked = [entry.name for entry in entries if any(mark in entry.name for mark in "<>&")]
if marked:
    fail("menu entries read with their marks: %r" % marked)
read = [entry for entry in entries if entry.name == "Read"]
if len(read) != 1 or read[0].description != "Read in a new index file":
    fail("no entry Read with its help; entries %r" % [(e.name, e.description) for e in entries])
print("ok: %d menu entries read as words; Read says %r" % (len(entries), read[0].description))

focused = []


def listen_focus(event):
    source = event.source
    if source is not None and event.detail1 and source.getRole() == pyatspi.ROLE_MENU_ITEM:
        focused.append((source.name, source.description))


pyatspi.Registry.registerEventListener(listen_focus, "object:state-changed:focused")
GLib.timeout_add(300, lambda: press(main, "alt+f") and False)
GLib.timeout_add(2000, lambda: pyatspi.Registry.stop() and False)
pyatspi.Registry.start()
press(main, "Escape")
if ("Read", "Read in a new index file") not in focused:
    fail("opening File did not bring Read to the focus; heard %r" % focused)
print("ok: the File menu opened on Read, heard with its help")
