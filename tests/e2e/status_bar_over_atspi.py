# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program over AT-SPI as a screen reader does, over a 40-item index whose every third
item is a cake: the status bar and the Size report's announcement, the menu entries read as
words with their help; then the index viewer (View Index and Find), the item view, the item form
(heading, refused keys, the focused field's text), the choice popups, a utility dialog's failure
and the help viewer's links."""
import subprocess
import sys
import time

import pyatspi

from atspi_ear import (Ear, announced, announcement, application, check_runs, fail, focused, lines_of, press,
                       shown, type_text, wait_for_pid, with_role, window_name, window_of)

listening, pid_file = sys.argv[1], sys.argv[2]
ITEMS = 40
WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG)


def item_line(i):
    """Item i as the viewer numbers it."""
    category = "Cakes" if i % 3 == 0 else "Soups"
    return "%5d %-28s %-16s %-25s %3s" % (i, "Recipe number %d" % i, category, "Winter Kitchen", i)


def window_id(title):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"],
                           capture_output=True, text=True, timeout=20).stdout.split()
    if not found:
        fail("no window " + title)
    return found[0]


def focus_window(title):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id(title)], capture_output=True)


def main_focused(heard):
    return any(h.kind.startswith("object:state-changed:focused") and h.detail1 and
               window_name(h.source).startswith("Quorvel v6.1") for h in heard)


ear = Ear()
open(listening, "w").close()
app_pid = wait_for_pid(pid_file)
focus_window("Quorvel v6.0")
press("Return")                     # the about box
focus_window(r"QuorvelW - Read")
main_title = r"Quorvel v6.1 \[QuorvelW\]"
ear.wait("the main window did not take the focus after the read notice", main_focused,
         lambda: (press("Return"), focus_window(main_title)))   # the read notice
app = application(app_pid)


def visible_windows():
    return set(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app_pid)],
                              capture_output=True, text=True).stdout.split())


def mapped_after(before):
    """Waits until the X server shows a window of the program's that was not there before: a
    popup takes the keys only then, whatever the program has told assistive technology."""
    for _ in range(300):
        if visible_windows() - before:
            return
        time.sleep(0.05)
    fail("no new window on the screen")


def in_main(*keys):
    return lambda: (focus_window(main_title), press(*keys))


# The status bar and the Size report.
bars = with_role(app, pyatspi.ROLE_STATUS_BAR)
if len(bars) != 1:
    fail("expected one status bar, found %d" % len(bars))
bar = bars[0]
if bar.name != "":
    fail("status bar not empty before z: %r" % bar.name)
print("ok: one status bar, empty")
before_z = ear.mark()
report = ear.wait("no Size report as the status bar's name after z",
                  lambda heard: next((h.name for h in heard if h.role == pyatspi.ROLE_STATUS_BAR
                                      and h.kind.startswith("object:property-change:accessible-name")
                                      and h.name), None), in_main("z"))
if not report.startswith("Files in Memory: %d" % ITEMS) or "Room Left:" not in report:
    fail("status bar name after z: %r" % report)
print("ok: the status bar's name is the Size report and told of the change: " + report)
ear.wait("the report was not announced", announced(report), since=before_z)
print("ok: the report was announced")
# The Size command ends when its report leaves the status bar.
ear.wait("the report did not leave the status bar",
         lambda heard: any(h.role == pyatspi.ROLE_STATUS_BAR and h.name == "" and
                           h.kind.startswith("object:property-change:accessible-name") for h in heard),
         since=before_z)

entries = with_role(app, pyatspi.ROLE_MENU_ITEM)
marked = [entry.name for entry in entries if any(mark in entry.name for mark in "<>&")]
if marked:
    fail("menu entries read with their marks: %r" % marked)
read = [entry for entry in entries if entry.name == "Read"]
if len(read) != 1 or read[0].description != "Read in a new index file":
    fail("no entry Read with its help; entries %r" % [(e.name, e.description) for e in entries])
print("ok: %d menu entries read as words; Read says %r" % (len(entries), read[0].description))

opening = ear.mark()
before = visible_windows()
entry = ear.wait("opening File did not bring Read to the focus", focused(pyatspi.ROLE_MENU_ITEM, "Read"),
                 lambda: (focus_window(main_title),
                          subprocess.run(["xdotool", "keydown", "alt", "key", "f", "keyup", "alt"])))
if entry.description != "Read in a new index file":
    fail("Read in the File menu is heard with the help %r" % entry.description)
ear.wait("the File menu did not show", shown(pyatspi.ROLE_POPUP_MENU, "File"), since=opening)
mapped_after(before)
closing = ear.mark()
ear.wait("Esc did not close the File menu", shown(pyatspi.ROLE_POPUP_MENU, "File", 0), lambda: press("Escape"))
print("ok: the File menu opened on Read, heard with its help")


POPUP_TITLES = {"v": "VIEW", "f": "FIND", "m": "MODIFY", "u": "UTILS", "s": "SORT on"}


def popup_opens_on(key, first):
    """The choice popup of the key is heard as a menu with its title, then its first choice
    current, and nothing else: no other window is said to be activated while it is open."""
    before = visible_windows()
    opening = ear.mark()
    item = ear.wait("the popup of %s opened without %s current" % (key, first),
                    focused(pyatspi.ROLE_MENU_ITEM, first), in_main(key))
    mapped_after(before)
    heard = ear.heard[opening:]
    title = POPUP_TITLES[key]
    menu_at = next((i for i, h in enumerate(heard) if h.kind.startswith("object:state-changed:focused")
                    and h.detail1 and h.role == pyatspi.ROLE_POPUP_MENU and h.name == title), None)
    item_at = next(i for i, h in enumerate(heard) if h.kind.startswith("object:state-changed:focused")
                   and h.detail1 and h.role == pyatspi.ROLE_MENU_ITEM)
    if menu_at is None or menu_at > item_at:
        fail("the popup of %s is not heard as the menu %r before its choice; heard %r" % (key, title, heard))
    menu = heard[menu_at].source
    if menu.getIndexInParent() < 0 or item.getIndexInParent() < 0:
        fail("the popup %r is no child of its parent (index %d)" % (title, menu.getIndexInParent()))
    # Whatever comes while the choice is made: Down to the next choice and back.
    ear.wait("Down did not go to the next choice", lambda h: any(
        x.kind.startswith("object:state-changed:focused") and x.detail1 and x.role == pyatspi.ROLE_MENU_ITEM
        and x.name != first for x in h), lambda: press("Down"))
    ear.wait("Up did not go back to %s" % first, focused(pyatspi.ROLE_MENU_ITEM, first), lambda: press("Up"))
    # From the moment the menu is heard (the main window may still be taking the keyboard back
    # from the window before).
    activated = [h for h in ear.heard[opening + menu_at:] if h.kind.startswith("window:activate") or
                 (h.kind.startswith("object:state-changed:active") and h.detail1)]
    if activated:
        fail("while the popup of %s is open, other windows are said activated: %r" % (key, activated))
    print("ok: the popup of %s is heard as the menu %s, then %s, and no window besides" % (key, title, first))


def page_of_viewer(title, since, action=None):
    """The viewer's page once it has the focus: a text object in a window, not a filler."""
    page = ear.wait("the viewer's page did not take the focus", focused(pyatspi.ROLE_TEXT), action,
                    since=since)
    window = window_of(page)
    if window.name != title or window.getRole() not in WINDOW_ROLES:
        fail("the viewer is heard as %s %r" % (window.getRoleName(), window.name))
    return page


def check_page(page, expected, what):
    """The page's lines, read line by line, are the expected lines, each one whole (its page
    number included) however far the window shows it."""
    lines = lines_of(page)
    if not lines or len(lines) > len(expected):
        fail("%s: the page reads %d lines: %r" % (what, len(lines), lines))
    for line, want in zip(lines, expected):
        if line != want:
            fail("%s: the page reads %r for the item %r" % (what, line, want))
    return lines


def caret_line(page):
    text = page.queryText()
    return text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0].rstrip("\n")


# View Index: the page is read, and each change of page is said.
numbered = [item_line(i) for i in range(1, ITEMS + 1)]
popup_opens_on("v", "IndeX")
opened = ear.mark()
page = page_of_viewer("Quorvel.oqx", opened, lambda: press("x"))
lines = check_page(page, numbered, "View Index")
said = ear.wait("the viewer's first page was not said",
                announced("%s, Lines 1 to %d of %d" % (lines[0].strip(), len(lines), ITEMS)), since=opened)
if caret_line(page) != lines[0]:
    fail("the caret is not on the top line: %r" % caret_line(page))
print("ok: View Index reads its %d lines of %d, says %r" % (len(lines), ITEMS, lines[0].strip()))

def as_said(line):
    return line.strip()


before_down = ear.mark()
ear.wait("Down did not say the next page",
         announced("%s, Lines 2 to %d of %d" % (as_said(numbered[1]), len(lines) + 1, ITEMS)),
         lambda: press("Down"))
for kind in ("object:text-changed:insert", "object:text-caret-moved"):
    ear.wait("after Down the page sent no %s" % kind, lambda heard: any(
        h.kind.startswith(kind) and h.role == pyatspi.ROLE_TEXT and h.name == "Index lines" for h in heard),
        since=before_down)
check_page(page, numbered[1:], "after Down")
if caret_line(page) != numbered[1]:
    fail("after Down the caret's line is %r" % caret_line(page))
last_top = ITEMS - len(lines) + 1
ear.wait("End did not say the last page",
         announced("%s, Lines %d to %d of %d" % (as_said(numbered[last_top - 1]), last_top, ITEMS, ITEMS)),
         lambda: press("End"))
check_page(page, numbered[last_top - 1:], "after End")
print("ok: Down and End say the new page; the caret stands on its top line")
ear.wait("Right, Right ... and Up did not say the page before",
         announced("%s, Lines %d to %d of %d" % (as_said(numbered[last_top - 2]), last_top - 1, ITEMS - 1, ITEMS)),
         lambda: press(*["Right"] * 8, "Up"))
check_page(page, numbered[last_top - 2:], "scrolled to the right")
print("ok: scrolled to the right, each line is read whole with its page number: %r" % numbered[last_top - 2])
ear.wait("Esc did not give the focus back to the main window", main_focused, lambda: press("Escape"))

# Find's matches in the viewer.
cakes = [item_line(i) for i in range(3, ITEMS + 1, 3)]
popup_opens_on("f", "Recipe")
query = ear.wait("Find's prompt did not take the focus", focused(pyatspi.ROLE_TEXT), lambda: press("c"))
focus_window("QuorvelW - Find")
ear.wait("the query did not reach Find's prompt", lambda heard: query.queryText().getText(0, -1) == "cakes",
         lambda: type_text("cakes"))
check_runs(query, "cakes", "Find's prompt")
opened = ear.mark()
page = page_of_viewer("Quorvel.oqx", opened, lambda: press("Return"))
lines = check_page(page, cakes, "Find")
if len(lines) != len(cakes):
    fail("Find's %d matches read as %d lines" % (len(cakes), len(lines)))
said = "%s, Lines 1 to %d of %d" % (as_said(cakes[0]), len(cakes), len(cakes))
ear.wait("Find's matches were not said", announced(said), since=opened)
print("ok: Find reads its %d matches with their own numbers, says %r" % (len(cakes), said))
ear.wait("Esc did not close Find's viewer", main_focused, lambda: press("Escape"))
print("ok: Find's viewer closed")


def item_said(i):
    category = "Cakes" if i % 3 == 0 else "Soups"
    return "Recipe #%d: Recipe Recipe number %d, Category %s, Source Winter Kitchen, Page # %d" % (
        i, i, category, i)


def prompt_in(title):
    """A text field took the focus in the window of that title."""
    return lambda heard: any(h.kind.startswith("object:state-changed:focused") and h.detail1 and
                             h.role == pyatspi.ROLE_TEXT and window_name(h.source) == title
                             for h in heard)


def window_focused_on(role, name, since):
    """The control of that role and name took the focus; its window is returned."""
    control = ear.wait("no %s %r took the focus" % (role, name), focused(role, name), since=since)
    return window_of(control)


# The item view says the item when it opens and after Next, and keeps the focus on Exit.
popup_opens_on("v", "IndeX")
ear.wait("no item number prompt after v, i", prompt_in("View [Item]"), lambda: press("i"))
opened = ear.mark()
ear.wait("the item view did not say item 5", announced(item_said(5)), lambda: (type_text("5"), press("Return")))
view = window_focused_on(pyatspi.ROLE_PUSH_BUTTON, "Exit", opened)
if view.description != item_said(5):
    fail("the item view's description is %r" % view.description)
# Its read-only fields, blanks and all, as a reader gathers them.
shown_fields = {f.name: f for f in with_role(view, pyatspi.ROLE_TEXT)}
check_runs(shown_fields["Recipe"], "%-28s" % "Recipe number 5", "the item view's Recipe")
check_runs(shown_fields["Page #"], "  5", "the item view's Page #")
opened = ear.mark()
ear.wait("Next did not say item 6", announced(item_said(6)), lambda: press("alt+n"))
window_focused_on(pyatspi.ROLE_PUSH_BUTTON, "Exit", opened)
print("ok: the item view says %r, and item 6 after Next; the focus is on Exit" % item_said(5))
ear.wait("Alt+X did not close the item view", shown(pyatspi.ROLE_PUSH_BUTTON, "Exit", 0), lambda: press("alt+x"))

# The item form says its heading, and a refused key.
opened = ear.mark()
ear.wait("the entry form did not say its heading", announced("Recipe #%d" % (ITEMS + 1)), in_main("i"))
form = window_focused_on(pyatspi.ROLE_TEXT, "Recipe", opened)
if form.description != "Recipe #%d" % (ITEMS + 1):
    fail("the entry form's description is %r" % form.description)
print("ok: the entry form says its heading %r" % form.description)
refusal = "Refused. Page #: at most 3 characters"
ear.wait("a fourth Page # character was not refused aloud", announced(refusal),
         lambda: (press("Tab", "Tab", "Tab"), type_text("1234")))
print("ok: a fourth Page # character is said refused")

# The focused field's text, as a screen reader reads it.
typed = "Chicken and mushroom pie"
field = ear.wait("shift+Tab did not go back to Recipe", focused(pyatspi.ROLE_TEXT, "Recipe"),
                 lambda: press("shift+Tab", "shift+Tab", "shift+Tab"))
ear.wait("the typed Recipe did not reach the field",
         lambda heard: field.queryText().getText(0, -1) == typed, lambda: type_text(typed))
text = field.queryText()
whole = text.getText(0, -1)
# What a reader asks for the line it says: at the start, before the caret and at it (the end).
readings = [text.getTextAtOffset(offset, boundary)[0]
            for offset in (0, text.caretOffset - 1, text.caretOffset)
            for boundary in (pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END)]
if whole != typed or any(reading != typed for reading in readings):
    fail("the focused field's text is read as %r, its line as %r" % (whole, readings))
print("ok: the focused field reads %r whole and as its line at 0, %d and %d"
      % (whole, text.caretOffset - 1, text.caretOffset))
check_runs(field, typed, "the form's Recipe")
page_field = with_role(window_of(field), pyatspi.ROLE_TEXT)
page_field = next(f for f in page_field if f.name == "Page #")
check_runs(page_field, "123", "the form's Page #")
# xdotool types a letter the keyboard map lacks by mapping a spare key to it for the moment; on
# a loaded machine the program may read the map before the change and take the key as nothing.
# The letter is typed again until it is heard, a few times at most.
refused_letter = "Refused. Recipe: \u0142 is not in the Western (Windows-1252) set"
for attempt in range(4):
    typing = ear.mark()
    type_text("\u0142")
    if ear.wait_quietly(announced(refused_letter), seconds=4, since=typing):
        break
else:
    fail("a letter outside the Western set was not refused aloud; heard %r" % ear.heard[typing:])
if field.queryText().getText(0, -1) != typed:
    fail("the refused letter reached the field: %r" % field.queryText().getText(0, -1))
print("ok: a letter outside the Western set is said refused, and why")
ear.wait("Esc did not close the entry form", shown(pyatspi.ROLE_TEXT, "Recipe", 0), lambda: press("Escape"))

# OK on a blank Recipe adds nothing, and says so.
opened = ear.mark()
window_focused_on(pyatspi.ROLE_TEXT, "Recipe", ear.wait("the entry form did not open again",
                                                         announced("Recipe #%d" % (ITEMS + 1)), in_main("i")) and opened)
ear.wait("OK on a blank Recipe was not said", announced("Recipe is blank: nothing added!"),
         lambda: (type_text("   "), press("Return")))
ear.wait("OK on a blank Recipe did not end the form", shown(pyatspi.ROLE_TEXT, "Recipe", 0), since=opened)
print("ok: OK on a blank Recipe is said: nothing added")

# Modify's form says the item's number and how to delete it.
popup_opens_on("m", "Recipe")
press("r")
focus_window("QuorvelW - Modify")
heading = "Recipe #7 [BLANK Recipe line to DELETE]"
opened = ear.mark()
ear.wait("the modify form did not say its heading", announced(heading),
         lambda: (type_text("recipe number 7"), press("Return")))
form = window_focused_on(pyatspi.ROLE_TEXT, "Recipe", opened)
if form.description != heading:
    fail("the modify form's description is %r" % form.description)
print("ok: the modify form says %r" % heading)
ear.wait("Alt+A did not end Modify", shown(pyatspi.ROLE_TEXT, "Recipe", 0), lambda: press("alt+a"))

# A utility dialog's failure line is named by its text and said.
popup_opens_on("u", "Free Space")
opened = ear.mark()
ear.wait("Make Folder did not open", focused(pyatspi.ROLE_TEXT, "Folder name"), lambda: press("m"))
folder = ear.wait("Make Folder's field is not focused", focused(pyatspi.ROLE_TEXT, "Folder name"), since=opened)
ear.wait("the name did not reach Make Folder's field",
         lambda heard: folder.queryText().getText(0, -1) == "Quorvel.oqx/sub", lambda: type_text("Quorvel.oqx/sub"))
check_runs(folder, "Quorvel.oqx/sub", "Make Folder's field")
failure = ear.wait("Make Folder's failure was not said", announcement(lambda text: "Quorvel.oqx/sub could not be created: " in text),
                   lambda: press("Return"))
dialog = window_focused_on(pyatspi.ROLE_TEXT, "Folder name", opened)
labels = [label.name for label in with_role(dialog, pyatspi.ROLE_LABEL)]
if failure not in labels:
    fail("no line of Make Folder is named %r; its labels %r" % (failure, labels))
print("ok: Make Folder says and names its failure: %r" % failure)
ear.wait("Esc did not close Make Folder", shown(pyatspi.ROLE_TEXT, "Folder name", 0), lambda: press("Escape"))

# Kill with a Folder that is not there says so, in the words the dialog shows.
popup_opens_on("u", "Free Space")
opened = ear.mark()
ear.wait("Kill did not open", lambda heard: any(h.kind.startswith("object:state-changed:focused") and h.detail1
                                                 for h in heard), lambda: press("k"))
folder = ear.wait("Alt+F did not go to Kill's Folder", focused(pyatspi.ROLE_TEXT, "Folder"),
                  lambda: press("alt+f"))
ear.wait("the name did not reach Kill's Folder", lambda heard: folder.queryText().getText(0, -1) == "nowhere",
         lambda: (press("ctrl+a"), type_text("nowhere")))
check_runs(folder, "nowhere", "Kill's Folder")
ear.wait("Kill's refusal of a missing folder was not said", announced("There is no folder nowhere."),
         lambda: press("Return"))
labels = [label.name for label in with_role(window_of(folder), pyatspi.ROLE_LABEL)]
if "There is no folder nowhere." not in labels:
    fail("Kill does not show the refusal it says; its labels %r" % labels)
print("ok: Kill with a missing folder says and shows 'There is no folder nowhere.'")
ear.wait("Esc did not close Kill", shown(pyatspi.ROLE_TEXT, "Folder", 0), lambda: press("Escape"))

# Write: the question right after the file dialog is said, not only its buttons.
ear.wait("Write did not ask whether to save an unmodified index", focused(pyatspi.ROLE_PUSH_BUTTON),
         in_main("w"))
name_field = ear.wait("the file dialog's name field did not take the focus", focused(pyatspi.ROLE_TEXT),
                      lambda: press("Return"))
ear.wait("the name did not reach the file dialog's field",
         lambda heard: name_field.queryText().getText(0, -1) == "Quorvel.oqx",
         lambda: (press("ctrl+a"), type_text("Quorvel.oqx")))
check_runs(name_field, "Quorvel.oqx", "the file dialog's name field")
ear.wait("the backup question right after the file dialog was not said",
         announced("QUORVEL.OQX already exists! Back it up?"), lambda: press("Return"))
print("ok: the backup question right after the file dialog is said")
ear.wait("Esc did not cancel the backup question", main_focused, lambda: press("Escape"))

# The help page is a read-only text walked by line and word; the link Tab moves to is said,
# and where it leads when Return follows it.
help_page = ear.wait("c did not open the help page as a text", focused(pyatspi.ROLE_TEXT, "Help page"), in_main("c"))
if not help_page.getState().contains(pyatspi.STATE_READ_ONLY):
    fail("the help page is not read-only")
focus_window("Quorvel Help")
moved = ear.wait("Down in the help page moved no caret", lambda heard: next(
    (h.detail1 for h in heard if h.kind.startswith("object:text-caret-moved") and h.name == "Help page"
     and h.detail1 > 0), None), lambda: press("Down", "Down"))
help_text = help_page.queryText()
line = help_text.getTextAtOffset(moved, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()
word = help_text.getTextAtOffset(moved, pyatspi.TEXT_BOUNDARY_WORD_START)[0].strip()
if not line or not word or word not in line:
    fail("at the caret (%d) the help page reads the line %r and the word %r" % (moved, line, word))
print("ok: Down in the help page reads the line %r, word %r" % (line, word))
link = ear.wait("Tab in the help page said no link", announcement(lambda text: text.endswith(", link")),
                lambda: press("Tab"))
if len(link) <= len(", link"):
    fail("Tab in the help page said %r" % link)
print("ok: Tab in the help page says %r" % link)
followed = ear.wait("Return on the link did not say where it leads",
                    announcement(lambda text: text.startswith("Link followed: ")), lambda: press("Return"))
at = help_text.caretOffset
heading = help_text.getTextAtOffset(at, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()
if followed != "Link followed: " + heading:
    fail("Return said %r, the caret's line is %r" % (followed, heading))
print("ok: Return follows the link and says %r; the caret is there" % followed)
find_field = ear.wait("Ctrl+F did not go to the help viewer's Find", focused(pyatspi.ROLE_TEXT, "Find"),
                      lambda: press("ctrl+f"))
ear.wait("the word did not reach Find", lambda heard: find_field.queryText().getText(0, -1) == "Sort",
         lambda: type_text("Sort"))
check_runs(find_field, "Sort", "the help viewer's Find")
press("Escape")
