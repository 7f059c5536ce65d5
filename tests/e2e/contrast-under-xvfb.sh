#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The coloured texts of the real program, measured on screenshots under a virtual X server, as
# the program draws them by default and with --high-contrast: the status line's blue (the Size
# report) and dark red (a menu entry's help), the entry form's red title line and blue labels,
# and the index viewer's yellow lines. By default the colours are the program's own; with
# --high-contrast every one reads at 4.5:1 or more. Prints the table.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo /usr/bin/import /usr/bin/convert
make_work_folder
for i in $(seq 1 40); do
  printf '%-28s %-16s %-25s %3s\r\n' "Recipe number $i" "Soups" "Winter Kitchen" "$i"
done >"$work/Quorvel.oqx"
start_x_server

measure() { /usr/bin/python3 "$here/measure_contrast.py" "$@"; }
failed=0
row() {  # MODE TEXT MEASURED(ink paper ratio) OWN-COLOUR(r,g,b): by default the ink is near it
  local mode=$1 what=$2 ink paper ratio
  read -r ink paper ratio <<<"$3"
  printf '%-14s %-34s %-18s %-18s %6s:1\n' "$mode" "$what" "$ink" "$paper" "$ratio"
  if [ "$mode" = high-contrast ] && awk "BEGIN { exit !($ratio < 4.5) }"; then
    echo "FAIL: $what reads at $ratio:1 with --high-contrast"; failed=1
  fi
  # The glyphs' smoothing leaves few pixels of the pure colour: near it, each channel.
  if [ "$mode" = default ] && ! awk -v a="${ink//[rgb()]/}" -v b="$4" 'BEGIN {
      split(a, x, ","); split(b, y, ",")
      for (i = 1; i <= 3; i++) if (x[i] - y[i] > 40 || y[i] - x[i] > 40) exit 1 }'; then
    echo "FAIL: $what is drawn in $ink by default, not in its own rgb($4)"; failed=1
  fi
}

status_part() {  # the status line's text, left of the date panel
  local geometry width height
  geometry=$(xwininfo -id "$1")
  width=$(awk '/Width:/ {print $2}' <<<"$geometry")
  height=$(awk '/Height:/ {print $2}' <<<"$geometry")
  echo 7 $((height - 18)) $((width - 210)) 14
}

help_shown() {  # a text stands in the status line: its picture is kept in $work/help.png
  /usr/bin/import -window "$1" "$work/help.png"
  local ratio
  ratio=$(measure "$work/help.png" $(status_part "$1") | awk '{print $3}')
  awk "BEGIN { exit !($ratio > 2) }"
}

for mode in default high-contrast; do
  option=(); [ "$mode" = high-contrast ] && option=(--high-contrast)
  start_program "$work" "$program" "${option[@]}"
  about=$(window_named "Quorvel v6.0") || fail "no about box"
  press "$about" Return
  notice=$(window_named "QuorvelW - Read") || fail "no read notice"
  press "$notice" Return
  main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window"

  press "$main" z
  within 30 status_shows "$main" || fail "z did not show the Size report"
  /usr/bin/import -window "$main" "$work/size.png"
  row "$mode" "status line, blue (Size report)" "$(measure "$work/size.png" $(status_part "$main"))" 0,0,255
  within 150 status_clear "$main" || fail "the Size report did not leave"

  xdotool windowfocus --sync "$main"; xdotool keydown alt key f keyup alt
  within 50 help_shown "$main" || fail "Alt+F did not show the menu's help in the status line"
  row "$mode" "status line, dark red (menu help)" "$(measure "$work/help.png" $(status_part "$main"))" 128,0,0
  xdotool key --clearmodifiers Escape Escape

  press "$main" i
  form=$(window_named "QuorvelW - Input") || fail "i did not open the entry form"
  /usr/bin/import -window "$form" "$work/form.png"
  row "$mode" "entry form, red title line" "$(measure "$work/form.png" 10 10 120 18)" 255,0,0
  row "$mode" "entry form, blue label" "$(measure "$work/form.png" 10 32 80 14)" 0,0,255
  press "$form" Escape
  within 50 gone "$form" || fail "Esc did not close the form"

  popup_after "$main" v >/dev/null || fail "v did not show the View popup"
  xdotool key --clearmodifiers x
  viewer=$(window_named "Quorvel.oqx") || fail "v, x did not open the viewer"
  /usr/bin/import -window "$viewer" "$work/viewer.png"
  row "$mode" "index viewer, yellow on black" "$(measure "$work/viewer.png" 2 0 400 16)" 255,255,0
  press "$viewer" Escape
  within 50 gone "$viewer" || fail "Esc did not close the viewer"
  [ -n "${QUORVEL_SHOTS:-}" ] && cp "$work"/*.png "$QUORVEL_SHOTS/" && for f in "$QUORVEL_SHOTS"/{size,help,form,viewer}.png; do mv "$f" "${f%.png}-$mode.png"; done
  stop_program
done
exit "$failed"
