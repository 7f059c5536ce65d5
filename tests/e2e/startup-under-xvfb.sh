#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a virtual X server in a folder holding a 12-item
# Quorvel.oqx and drives it as a user would: the about box, then the read notice, then the
# main window; z shows the Size report in the status line; from the Utilities popup, Make
# Folder creates a folder typed and Free Space reports in the status line; Esc asks before
# quitting. QUORVEL_SHOTS names a folder for screenshots of the utilities.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo /usr/bin/import /usr/bin/convert
make_work_folder

for i in $(seq 1 12); do
  printf '%-28s %-16s %-25s %3s\r\n' "Recipe number $i" "Soups" "Winter Kitchen" "$i"
done >"$work/Quorvel.oqx"

start_x_server
start_program "$work" "$program"

about=$(window_named "Quorvel v6.0") || fail "no about box"
# A window that must not appear: a second to show itself is more than it needs.
sleep 1
[ -z "$(visible_named "Quorvel v6.1 [QuorvelW]" | head -n1)" ] || fail "main window before the about box was closed"
press "$about" Return
notice=$(window_named "QuorvelW - Read") || fail "no read notice after the about box"
press "$notice" Return
main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window after the notice"
echo "ok: about box, then the notice, then the main window"

[ "$(blue_in_status_line "$main")" -eq 0 ] || fail "status line not empty before z"
press "$main" z
within 30 status_shows "$main" || fail "z did not show the Size report"
echo "ok: z shows the Size report"
within 150 status_clear "$main" || fail "the Size report did not leave the status line"

# From the Utilities popup (u), by the keyboard alone: Make Folder (m) creates the folder typed.
popup_after "$main" u >/dev/null || fail "u did not show the Utilities popup"
xdotool key --clearmodifiers m
make=$(window_named "Create a Folder") || fail "u, m did not open Make Folder"
[ -n "${QUORVEL_SHOTS:-}" ] && /usr/bin/import -window root "$QUORVEL_SHOTS/make-folder.png"
xdotool windowfocus --sync "$make" 2>/dev/null || true
xdotool type --delay 20 "Desserts"
xdotool key --clearmodifiers Return
within 50 test -d "$work/Desserts" || fail "Make Folder did not create the folder typed"
within 50 gone "$make" || fail "Make Folder stayed open after creating the folder"
echo "ok: u, m, typing a name and Enter create the folder"

# Free Space (u, f): Enter takes the offered volume; the status line shows the result in blue.
popup_after "$main" u >/dev/null || fail "u did not show the Utilities popup again"
xdotool key --clearmodifiers f
free=$(window_named "Disk Free Space") || fail "u, f did not open Free Space"
[ -n "${QUORVEL_SHOTS:-}" ] && /usr/bin/import -window root "$QUORVEL_SHOTS/free-space.png"
xdotool windowfocus --sync "$free" 2>/dev/null || true
xdotool key --clearmodifiers Return
within 30 status_shows "$main" || fail "Free Space did not show the drive's free space"
[ -n "${QUORVEL_SHOTS:-}" ] && /usr/bin/import -window root "$QUORVEL_SHOTS/free-space-status.png"
echo "ok: u, f and Enter show the free space in the status line"
within 100 status_clear "$main" || fail "the free space did not leave the status line"

press "$main" Escape
question=$(window_named "QuorvelW") || fail "Esc did not ask"
press "$question" Return   # Yes
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Yes"
wait "$app_pid" || fail "the program ended with an error"
app_pid=
echo "ok: Esc asks \"Quit! Are you sure?\" and Yes ends the program"
