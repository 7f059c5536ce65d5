#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quorvel FILE, as a file manager starts it: the program started in a folder holding a
# 12-item Quorvel.oqx, given a 3-item index in another folder by a relative name, reads
# that one; Write's file dialog opens in its folder, and writing it there keeps its old
# content as its backup, while the folder's own Quorvel.oqx is left alone.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo
make_work_folder

item() { printf '%-28s %-16s %-25s %3s\r\n' "$1" "$2" "$3" "$4"; }
mkdir "$work/start" "$work/kitchen"
for i in $(seq 1 12); do item "Recipe number $i" "Soups" "Winter Kitchen" "$i"; done >"$work/start/Quorvel.oqx"
{ item "Apple pie" "Desserts" "Orchard Lane Almanac" 12
  item "Leek soup" "Soups" "Saltgrass Quarterly" 40
  item "Toast" "Breakfast" "Oat Notes" 3; } >"$work/kitchen/Cakes.oqx"
cp "$work/start/Quorvel.oqx" "$work/default.oqx"
cp "$work/kitchen/Cakes.oqx" "$work/cakes.oqx"

start_x_server
start_program "$work/start" "$program" ../kitchen/Cakes.oqx
about=$(window_named "Quorvel v6.0") || fail "no about box"
press "$about" Return
notice=$(window_named "QuorvelW - Read") || fail "no read notice: FILE was not read"
press "$notice" Return
main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window after the notice"
echo "ok: quorvel FILE reads FILE and shows the main window"

press "$main" w
unchanged=$(window_named "QuorvelW - Write") || fail "w did not ask whether to write an unchanged index"
press "$unchanged" alt+y
dialog=$(window_named "QuorvelW - Write" "$unchanged") || fail "w did not open the file dialog"
press "$dialog" ctrl+a
xdotool type --delay 20 "Cakes"
xdotool key --clearmodifiers Return
question=$(window_named "QuorvelW - Write" "$dialog") || fail "no question whether to back up Cakes.oqx"
press "$question" alt+y
within 50 test -s "$work/kitchen/Cakes.bak" || fail "no Cakes.bak beside the file given"
within 50 cmp -s "$work/kitchen/Cakes.oqx" "$work/cakes.oqx" ||
  fail "Cakes.oqx written back is not the 3 items read"
cmp -s "$work/kitchen/Cakes.bak" "$work/cakes.oqx" || fail "Cakes.bak does not hold the old file"
cmp -s "$work/start/Quorvel.oqx" "$work/default.oqx" || fail "the start folder's Quorvel.oqx changed"
[ ! -e "$work/start/Quorvel.bak" ] && [ ! -e "$work/start/Cakes.oqx" ] ||
  fail "Write wrote into the start folder"
echo "ok: Write opens in the file's folder; the 3 items written back there, the old file as Cakes.bak"

stop_program
