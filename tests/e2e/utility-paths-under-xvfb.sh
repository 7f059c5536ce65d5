#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The utility dialogs' path fields in the real program, with no window manager, typed as a
# user types: part of a folder's name, Down to the one folder the completion list offers,
# Enter. Directory [Change] takes that folder (not the first of the unfiltered listing,
# aaa/), Copy copies into the folder so chosen, and after each the main window has the
# keyboard again. Kill with a Folder that is not there lists nothing and deletes nothing of
# the folder above it.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo
make_work_folder

mkdir -p "$work/start/aaa" "$work/start/sub" "$work/dest/aaa" "$work/dest/second" "$work/keep"
echo "gamma" >"$work/start/sub/c.txt"
echo "keep me" >"$work/keep/victim.txt"

start_x_server
start_program "$work/start" "$program"

focus_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
keyboard_back() {  # what closed
  within 30 focus_on "$main" || fail "after $1 the X focus is not on the main window"
}
utility() {  # the popup's letter, the dialog's title: prints the dialog's id
  popup_after "$main" u >/dev/null || fail "u did not show the Utilities popup"
  xdotool key --clearmodifiers "$1"
  local dialog
  dialog=$(window_named "$2") || fail "u, $1 did not open $2"
  within 30 focus_on "$dialog" || fail "$2 did not get the keyboard"
  echo "$dialog"
}
# Types the text into the focused field and waits for the completion list that opens;
# Down takes its one entry, Enter ends the dialog.
new_window_since() { comm -13 <(echo "$1") <(visible_windows) | head -n1 | grep .; }
complete_and_enter() {  # dialog, text
  local before
  before=$(visible_windows)
  xdotool type --delay 20 "$2"
  within 30 new_window_since "$before" >/dev/null || fail "typing $2 opened no completion list"
  xdotool key --clearmodifiers Down Return
  within 30 gone "$1" || fail "Enter on the completion list did not end the dialog"
}

about=$(window_named "Quorvel v6.0") || fail "no about box"
press "$about" Return
main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window after the about box"
keyboard_back "the start"

directory=$(utility d "Directory [Change]")
complete_and_enter "$directory" "su"  # the start directory, selected, is replaced
keyboard_back "Directory [Change] closed from its completion list"
echo "ok: Directory [Change]: su, Down, Enter; the main window has the keyboard"

# The new start directory is sub/: its one file is listed, and chosen with all (Ctrl+A).
copy=$(utility c "Copy/Move File(s)")
press "$copy" ctrl+a alt+t ctrl+a
complete_and_enter "$copy" "$work/dest/se"
within 50 test -f "$work/dest/second/c.txt" || fail "Copy did not put c.txt into dest/second"
[ -z "$(ls -A "$work/dest/aaa")" ] || fail "Copy put a file into dest/aaa, a folder never typed"
keyboard_back "Copy closed from its completion list"
echo "ok: Copy from sub/ into the completed dest/second/; the main window has the keyboard"

# A Folder that is not there, all its list chosen, Enter twice (the second would
# answer Yes to a question), Escape: nothing is deleted.
kill=$(utility k "Kill File(s)")
press "$kill" alt+f ctrl+a
xdotool type --delay 20 "$work/keep/nosuch"
xdotool key --clearmodifiers alt+i ctrl+a Return
xdotool key --clearmodifiers Return Escape  # the keys are taken in order: Escape last
within 30 gone "$kill" || fail "Escape did not close Kill"
[ -f "$work/keep/victim.txt" ] || fail "Kill deleted keep/victim.txt for a Folder keep/nosuch"
keyboard_back "Kill"
echo "ok: Kill with a Folder that is not there deletes nothing"
