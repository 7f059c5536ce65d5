#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unsaved items survive a kill: the real program under a virtual X server, over the sample
# index; items are typed into the real form and confirmed, then the program is killed with
# SIGKILL at a random moment (right after a confirmation, while its copy is being saved,
# a little later, once the copy holds every confirmed item, or halfway through typing the
# next item). Started again, it offers the unsaved changes; Yes and Write must leave a file
# that holds every confirmed item and nothing half-typed: the form returns only once the
# copy of its item is in place.
#   recovery-kill-drill.sh PROGRAM SAMPLE [RUNS]   (RUNS: $QUORVEL_DRILL_RUNS, else 4)
set -euo pipefail
program=$(realpath "$1")
sample=$(realpath "$2")
runs=${3:-${QUORVEL_DRILL_RUNS:-4}}
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo
make_work_folder
start_x_server

killed_at() { echo "run $run: $*"; }
sample_items=$(grep -c '' "$sample")
# The confirmed items the copy on disk holds, as its note counts them (the copy is saved
# before its note, so it holds at least these).
held() {
  local note count
  note=$(ls "$work/state/quorvel/recovery/"*.note 2>/dev/null | head -n1)
  count=$([ -n "$note" ] && sed -n 's/^items=//p' "$note" || true)
  echo $((${count:-$sample_items} - sample_items))
}
holds_all() { [ "$(held)" -ge "${#confirmed[@]}" ]; }

# Starts the program in $work/app and answers what start-up shows, up to the main window.
start_and_open() {
  local about notice
  start_program "$work/app" "$program"
  about=$(window_named "Quorvel v6.0") || fail "run $run: no about box"
  press "$about" Return
  notice=$(window_named "QuorvelW - Read") || fail "run $run: no read notice"
  press "$notice" Return
}

lost=0
for run in $(seq "$runs"); do
  rm -rf "$work/app" "$work/state"
  mkdir -p "$work/app"
  cp "$sample" "$work/app/Quorvel.oqx"
  start_and_open
  main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "run $run: no main window"

  confirmed=()
  items=$((1 + RANDOM % 4))
  for k in $(seq "$items"); do
    recipe="Drill $run item $k"
    press "$main" i
    form=$(window_named "QuorvelW - Input") || fail "run $run: i did not open the form"
    xdotool type --delay 5 "$recipe"
    xdotool key --clearmodifiers alt+o
    within 50 gone "$form" || fail "run $run: Alt+O did not close the form"
    confirmed+=("$recipe")
  done
  moment=$((RANDOM % 5))
  case $moment in
    0) how="at once after the last confirmation" ;;
    1) ms=$((RANDOM % 40)); how="$ms ms after the last confirmation"; sleep "$(printf '0.%03d' "$ms")" ;;
    2) ms=$((RANDOM % 300)); how="$ms ms after the last confirmation"; sleep "$(printf '0.%03d' "$ms")" ;;
    3) how="halfway through typing the next item"
       press "$main" i
       form=$(window_named "QuorvelW - Input") || fail "run $run: i did not open the form"
       xdotool type --delay 5 "Never confirmed $run" ;;
    4) how="once the copy held every confirmed item"
       within 100 holds_all || fail "run $run: the copy never held all ${#confirmed[@]} items" ;;
  esac
  on_disk=$(held)
  kill -9 "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=

  start_and_open
  question=$(window_named "QuorvelW") || fail "run $run: no question about the unsaved changes"
  press "$question" alt+y
  restored=$(window_named "QuorvelW" "$question") || fail "run $run: no word that they were restored"
  press "$restored" Return
  main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "run $run: no main window after restoring"
  press "$main" w
  dialog=$(window_named "QuorvelW - Write") || fail "run $run: w did not open the file dialog"
  press "$dialog" ctrl+a
  xdotool type --delay 5 "Quorvel"
  xdotool key --clearmodifiers Return
  backup=$(window_named "QuorvelW - Write" "$dialog") || { /usr/bin/import -window root /tmp/drill-fail.png; fail "run $run: no backup question"; }
  press "$backup" alt+n
  within 50 test ! -e "$work/state/quorvel/recovery/"*.note || fail "run $run: the copy outlived Write"
  stop_program

  for recipe in "${confirmed[@]}"; do
    grep -q "^$recipe " "$work/app/Quorvel.oqx" || {
      lost=$((lost + 1)); killed_at "LOST '$recipe' (killed $how; the copy's note held $on_disk)"; }
  done
  ! grep -q "^Never confirmed" "$work/app/Quorvel.oqx" || fail "run $run: a half-typed item was stored"
  cmp -s <(head -c "$(stat -c %s "$sample")" "$work/app/Quorvel.oqx") "$sample" ||
    fail "run $run: the items read before are not all there"
  killed_at "${#confirmed[@]} items confirmed, killed $how: all in the file"
done
[ "$lost" -eq 0 ] || fail "$lost confirmed items lost in $runs runs"
echo "ok: $runs runs, every confirmed item restored and written"
