#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no window manager, the main window takes the keyboard back whenever one of the
# program's windows closes: after the about box and the start-up notice, a form, the item
# view, a prompt, a message box, the about box, a utility dialog and the viewer, X gives
# the input focus to the main window, and Alt+F (D, U), typed with nothing focused by
# hand, opens its menu. Each window is dismissed the way a user would, after focusing it.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo
make_work_folder

for i in $(seq 1 12); do
  printf '%-28s %-16s %-25s %3s\r\n' "Recipe number $i" "Soups" "Winter Kitchen" "$i"
done >"$work/Quorvel.oqx"

start_x_server
start_program "$work" "$program"

gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort || true; }
focus_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
new_window_since() {  # the visible windows before: prints one that is new
  comm -13 <(echo "$1") <(visible_windows) | head -n1 | grep .
}

# Types the keys into whatever has the keyboard, as a user does after a window closed.
menu_opens_with() {
  local before menu
  before=$(visible_windows)
  xdotool key --clearmodifiers "$1"
  within 30 new_window_since "$before" >/dev/null || return 1
  menu=$(new_window_since "$before")
  xdotool key Escape Escape  # the menu closes, then the menu bar lets go
  within 30 gone "$menu"
}

after() {  # what closed, the menu key
  within 30 focus_on "$main" || fail "after $1 the main window does not have the keyboard"
  menu_opens_with "$2" || fail "after $1, $2 opens no menu"
  echo "ok: after $1 the main window has the keyboard and $2 opens its menu"
}

dismiss() {  # window, keys: focuses the window, presses the keys, waits until it is gone
  local window=$1
  shift
  press "$window" "$@"
  within 30 gone "$window" || fail "the window did not close"
}

about=$(window_named "Quorvel v6.0") || fail "no about box"
dismiss "$about" Return
notice=$(window_named "QuorvelW - Read") || fail "no read notice after the about box"
dismiss "$notice" Return
main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window after the notice"
after "the start-up notice" alt+f

press "$main" i
form=$(window_named "QuorvelW - Input") || fail "i did not open the form"
dismiss "$form" Escape
after "the Input form" alt+d

press "$main" f
sleep 0.3
xdotool key --clearmodifiers r
prompt=$(window_named "QuorvelW - Find") || fail "f, r did not ask for the text"
dismiss "$prompt" Escape
after "the search prompt" alt+u

press "$main" v
sleep 0.3
xdotool key --clearmodifiers i
number=$(window_named "View [Item]") || fail "v, i did not ask for the item number"
press "$number" 3 Return
view=$(window_named "View [Item]" "$number") || fail "no item view after the item number"
dismiss "$view" Escape
after "the item view" alt+f

press "$main" Escape
question=$(window_named "QuorvelW") || fail "Esc did not ask"
dismiss "$question" n
after "the quit question" alt+d

press "$main" alt+h
sleep 0.3
xdotool key --clearmodifiers a
about=$(window_named "Quorvel v6.0") || fail "Help, About showed no about box"
dismiss "$about" Return
after "the about box" alt+u

press "$main" u
sleep 0.3
xdotool key --clearmodifiers m
make=$(window_named "Create a Folder") || fail "u, m did not open Make Folder"
dismiss "$make" Escape
after "a utility dialog" alt+f

press "$main" v
sleep 0.3
xdotool key --clearmodifiers x
viewer=$(window_named "Quorvel.oqx") || fail "v, x did not open the viewer"
dismiss "$viewer" Escape
after "the viewer" alt+d
