#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a window manager (openbox). The form, the item view, the viewer and a
# message box ask it for no minimise and no maximise (their Motif hints), and it offers no
# maximise. Openbox still offers to minimise every window it manages, and minimising one
# of them takes all the program's windows; restored from the main window, as a task bar
# restores a program, the keyboard is on the window that was open, not on the main window
# whose input is shut, and after it closes the main window has it again.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo xprop openbox
make_work_folder

for i in $(seq 1 12); do
  printf '%-28s %-16s %-25s %3s\r\n' "Recipe number $i" "Soups" "Winter Kitchen" "$i"
done >"$work/Quorvel.oqx"

start_x_server
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; end_session' EXIT
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 100); do wm_runs && break; sleep 0.1; done
wm_runs || { cat "$work/openbox.log"; fail "openbox did not start"; }
start_program "$work" "$program"

focus_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'Iconic'; }
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
# The Motif hints' functions field (the second number) without minimise (8) or maximise (16).
asks_for_neither() {
  local functions
  functions=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= 0x[0-9a-f]*, \(0x[0-9a-f]*\),.*/\1/p')
  [ -n "$functions" ] && [ $((functions & 0x18)) -eq 0 ] && [ $((functions & 0x1)) -eq 0 ]
}

# The window: its hints, then minimised and restored from the main window.
minimise_and_restore() {  # window, what it is
  local window=$1 what=$2
  asks_for_neither "$window" || fail "$what asks for minimise or maximise: $(xprop -id "$window" _MOTIF_WM_HINTS)"
  ! xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE || fail "$what can be maximised"
  within 30 focus_on "$window" || fail "$what does not have the keyboard"
  xdotool windowminimize "$window"
  within 30 iconic "$main" || fail "minimising $what did not take the main window"
  xdotool windowactivate "$main"
  within 30 shown "$window" || fail "$what did not come back with the main window"
  within 30 focus_on "$window" || fail "after the restore the keyboard is not on $what but on $(xdotool getwindowfocus)"
  echo "ok: $what: no maximise, and after minimise and restore it has the keyboard"
}

dismiss() {  # window, keys
  local window=$1
  shift
  press "$window" "$@"
  within 30 gone "$window" || fail "the window did not close"
  within 30 focus_on "$main" || fail "after it closed the main window does not have the keyboard"
}

about=$(window_named "Quorvel v6.0") || fail "no about box"
press "$about" Return
notice=$(window_named "QuorvelW - Read") || fail "no read notice after the about box"
press "$notice" Return
main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window after the notice"
within 30 focus_on "$main" || fail "the main window does not have the keyboard"

press "$main" i
form=$(window_named "QuorvelW - Input") || fail "i did not open the form"
minimise_and_restore "$form" "the Input form"
dismiss "$form" Escape

popup_after "$main" v >/dev/null || fail "v did not show the View popup"
xdotool key --clearmodifiers i
number=$(window_named "View [Item]") || fail "v, i did not ask for the item number"
press "$number" 3 Return
view=$(window_named "View [Item]" "$number") || fail "no item view after the item number"
minimise_and_restore "$view" "the item view"
dismiss "$view" Escape

popup_after "$main" v >/dev/null || fail "v did not show the View popup again"
xdotool key --clearmodifiers x
viewer=$(window_named "Quorvel.oqx") || fail "v, x did not open the viewer"
minimise_and_restore "$viewer" "the viewer"
dismiss "$viewer" Escape

press "$main" Escape
question=$(window_named "QuorvelW") || fail "Esc did not ask"
minimise_and_restore "$question" "the quit question"
dismiss "$question" n
