#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server, over a 70-item Quorvel.oqx whose every third
# item is a cake: Find on Category shows the 23 matches in the index viewer, Esc closes it
# and the status line reports the file read again; Print Index goes to a private print
# spooler's PDF queue and the spooled PDF has 2 pages.
set -euo pipefail
program=$1
shots=${QUORVEL_SHOTS:-}   # a folder to keep the screenshots in, when set
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/private-cups.sh"
require_tools Xvfb xdotool xwininfo /usr/bin/import /usr/bin/convert pdfinfo
make_work_folder
trap 'stop_private_cups; end_session' EXIT

printing=yes
if ! start_private_cups "$work/cups"; then printing=; fi
if [ -n "$printing" ] && ! add_pdf_queue quorvel-e2e-pdf >/dev/null 2>&1; then
  printing=; cups_reason="lpadmin could not add the PDF queue"
fi
[ -n "$printing" ] || unset CUPS_SERVER

for i in $(seq 1 70); do
  if [ $((i % 3)) -eq 0 ]; then category=Cakes; else category=Soups; fi
  printf '%-28s %-16s %-25s %3s\r\n' "Recipe number $i" "$category" "Winter Kitchen" "$i"
done >"$work/Quorvel.oqx"

start_x_server
start_program "$work" "$program"

about=$(window_named "Quorvel v6.0") || fail "no about box"
press "$about" Return
notice=$(window_named "QuorvelW - Read") || fail "no read notice"
press "$notice" Return
main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window"

# Find on Category: f, the popup's Category, the query.
popup_after "$main" f >/dev/null || fail "f did not show the field popup"
xdotool key c
query=$(window_named "QuorvelW - Find") || fail "no search prompt after f, c"
xdotool type --window "$query" cakes
press "$query" Return
viewer=$(window_named "Quorvel.oqx") || fail "no index viewer after the query"
geometry=$(xwininfo -id "$viewer")
[ "$(awk '/Width:/ {print $2}' <<<"$geometry")" -eq 640 ] || fail "the viewer is not 640 wide"
# Rows of the page with yellow text: one per match (23 of 70 items), once the page is drawn.
yellow_rows() {
  shot "$viewer" viewer
  rows=$(/usr/bin/convert "$work/viewer.png" -crop 600x+0+0 +repage -fuzz 30% -fill black +opaque "rgb(255,255,0)" \
    -fill white -opaque "rgb(255,255,0)" -scale 1x! -threshold 0 txt:- |
    awk -F'[ ,:]' 'NR > 1 && /white|#FFFFFF/ {print $2}' | awk 'NR == 1 || $1 != last + 1 {n++} {last = $1} END {print n + 0}')
  [ "$rows" -eq 23 ]
}
within 50 yellow_rows || fail "the viewer shows $rows lines of text, not the 23 matches"
echo "ok: Find on Category shows the 23 matches in the viewer"

press "$viewer" Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name "^Quorvel\.oqx$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^Quorvel\.oqx$" >/dev/null 2>&1 && fail "Esc did not close the viewer"
within 40 status_shows "$main" || fail "no result text in the status line after the viewer closed"
[ -z "$shots" ] || cp "$work/main.png" "$shots/reloaded.png"
echo "ok: after Esc the status line reports the file read again"
within 100 status_clear "$main" || fail "the report did not leave the status line"

if [ -z "$printing" ]; then
  echo "SKIP: Print Index through the private spooler: $cups_reason"
  exit 77
fi
popup_after "$main" p >/dev/null || fail "p did not show the print popup"
xdotool key x
document=$(spooled_document) || fail "Print Index sent nothing to the spooler"
pages=$(pdfinfo "$document" | awk '/^Pages:/ {print $2}')
[ "$pages" -eq 2 ] || fail "the printed index has $pages pages, not 2"
echo "ok: Print Index of 70 items yields a PDF of 2 pages"

stop_program
