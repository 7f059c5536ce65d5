# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of the program over AT-SPI: the events it is sent, kept in order,
and waits that end as soon as what is expected has been heard."""
import subprocess
import sys
import time
from dataclasses import dataclass

import pyatspi
from gi.repository import Atspi, GLib

# Each event's source is read back from the program over the bus. On a loaded machine its
# answer can take longer than the library's 0.8 s, and an event whose source could not be
# read would be lost: wait for the answer instead (10 s a call).
Atspi.set_timeout(10000, 15000)

# The events a screen reader speaks from: focus, announcements, text and caret, names.
EVENTS = ("object:state-changed:focused", "object:state-changed:showing", "window:activate",
          "object:state-changed:active",
          "object:text-caret-moved", "object:text-changed", "object:property-change:accessible-name",
          "object:property-change:accessible-description")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


@dataclass
class Heard:
    kind: str     # the event's type
    role: object  # the source's role
    role_name: str
    name: str     # the source's name when the event came
    detail1: int  # 1 for a state set, the offset of a caret
    source: object

    def __repr__(self):
        return "%s %s %r %d" % (self.kind, self.role_name, self.name, self.detail1)


class Ear:
    def __init__(self):
        self.heard = []
        self._done = None
        pyatspi.Registry.registerEventListener(self._take, *EVENTS)

    def _take(self, event):
        source = event.source
        if source is None:
            return
        try:
            # A new name comes with its event: read back later, it may already be the next one.
            name = event.any_data if event.type.startswith("object:property-change:accessible-name") \
                and isinstance(event.any_data, str) else source.name
            self.heard.append(Heard(event.type, source.getRole(), source.getRoleName(), name,
                                    event.detail1, source))
        except Exception:  # the object went away before it could be read
            return
        if self._done is not None and self._done():
            pyatspi.Registry.stop()

    def mark(self):
        return len(self.heard)

    def wait_quietly(self, found, seconds, since):
        """Takes events until found(the events heard since the mark) is true or seconds have
        passed; its value either way."""
        self._done = lambda: found(self.heard[since:])
        if not self._done():
            deadline = GLib.timeout_add_seconds(seconds, lambda: pyatspi.Registry.stop() and False)
            pyatspi.Registry.start()
            if self._done():
                GLib.source_remove(deadline)
        self._done = None
        return found(self.heard[since:])

    def wait(self, what, found, action=None, seconds=15, since=None):
        """Does action (keys pressed), then takes events until found(the events heard since the
        mark, or since the action) is true and returns its value; fails naming what after seconds
        without it."""
        mark = len(self.heard) if since is None else since
        if action is not None:
            action()
        self._done = lambda: found(self.heard[mark:])
        if not self._done():
            deadline = GLib.timeout_add_seconds(seconds, lambda: pyatspi.Registry.stop() and False)
            pyatspi.Registry.start()
            if self._done():
                GLib.source_remove(deadline)
        value = found(self.heard[mark:])
        self._done = None
        if not value:
            fail("%s; heard %r" % (what, self.heard[mark:]))
        return value


def announced(text):
    """The announcement of text, as its notification shows."""
    return lambda heard: any(h.kind.startswith("object:state-changed:showing") and h.detail1 and
                             h.role == pyatspi.ROLE_NOTIFICATION and h.name == text for h in heard)


def announcement(matching):
    """The text of the first announcement matching(text)."""
    def found(heard):
        for h in heard:
            if h.kind.startswith("object:state-changed:showing") and h.detail1 and \
                    h.role == pyatspi.ROLE_NOTIFICATION and matching(h.name):
                return h.name
        return None
    return found


def focused(role, name=None):
    """The object that took the focus, of that role (and name)."""
    def found(heard):
        for h in heard:
            if h.kind.startswith("object:state-changed:focused") and h.detail1 and h.role == role \
                    and (name is None or h.name == name):
                return h.source
        return None
    return found


def shown(role, name, showing=1):
    """An object of that role and name shown (or hidden)."""
    return lambda heard: any(h.kind.startswith("object:state-changed:showing") and h.role == role and
                             h.name == name and h.detail1 == showing for h in heard)


def press(*keys):
    """Keys to the window that has the keyboard."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def wait_for_pid(path):
    """The program's process id, once the script that starts it has written it."""
    for _ in range(300):
        try:
            with open(path) as f:
                return int(f.read())
        except (OSError, ValueError):
            time.sleep(0.1)
    fail("the program was not started")


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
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


def window_of(node):
    while node is not None and node.parent is not None and \
            node.parent.getRole() != pyatspi.ROLE_APPLICATION:
        node = node.parent
    return node


def window_name(node):
    """The name of the window that holds node, or "" once that object is gone: the events heard
    keep the objects of windows closed since, which can no longer be asked."""
    try:
        return window_of(node).name
    except GLib.GError:
        return ""


def lines_of(node):
    """The lines of an object's accessible text, read line by line from its start."""
    text = node.queryText()
    lines = []
    offset = 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            fail("the line at %d of %r does not end after it (%d to %d)" % (offset, node.name, start, end))
        lines.append(line.rstrip("\n"))
        offset = end
    return lines


def gathered_by_runs(node):
    """The text a screen reader gathers of a field run by run: from offset 0, each attribute
    run taken whole, until a run does not end beyond where it was asked. Fails naming the
    first offset that no run covers."""
    text = node.queryText()
    count = text.characterCount
    for offset in range(count):
        _, start, end = text.getAttributeRun(offset, False)
        if not start <= offset < end:
            fail("the attribute run at %d of %r (%r) is [%d, %d)" % (offset, node.name, text.getText(0, -1),
                                                                     start, end))
    gathered = ""
    offset = 0
    while offset < count:
        _, start, end = text.getAttributeRun(offset, False)
        gathered += text.getText(offset, end)
        offset = end
    return gathered


def check_runs(node, typed, what):
    """The field's runs cover every character of what was typed into it."""
    gathered = gathered_by_runs(node)
    if gathered != typed:
        fail("%s: read run by run as %r, typed %r" % (what, gathered, typed))
    print("ok: %s: its runs cover every character of %r" % (what, typed))
