#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unsaved items survive a kill: the real program under a virtual X server, over the sample
# index; items are typed into the real form and confirmed, then the program is killed with
# SIGKILL at a random moment (right after a confirmation, while its copy is being saved,
# a little later, once the copy holds every confirmed item, or halfway through typing the
# next item). Started again, it offers the unsaved changes; Yes and Write must leave a file
# that holds every confirmed item and nothing half-typed: the form returns only once the
# copy of its item is in place. Each run takes one of four courses, in turn:
#   one      one program, killed, restored and written (as above);
#   two      two programs on one folder, both typing; one is killed, the other writes its
#            own items; the next start offers the killed one's, written to a file of their own;
#   cancel   killed, the offer cancelled, one new item typed and killed again: the next
#            start offers both copies, and each is restored and written;
#   deleted  killed, then the index file deleted: the next start still offers the items.
#   recovery-kill-drill.sh PROGRAM SAMPLE [RUNS]   (RUNS: $QUORVEL_DRILL_RUNS, else 4;
#   $QUORVEL_DRILL_COURSES: the courses taken in turn, else all four)
set -euo pipefail
program=$(realpath "$1")
sample=$(realpath "$2")
runs=${3:-${QUORVEL_DRILL_RUNS:-4}}
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo
make_work_folder
# The second program of a run, if one runs, ends with the test too.
other_pid=
trap '[ -n "$other_pid" ] && kill -9 "$other_pid" 2>/dev/null; end_session' EXIT
start_x_server

read -r -a courses <<<"${QUORVEL_DRILL_COURSES:-one two cancel deleted}"
copies="$work/state/quorvel/recovery"
sample_items=$(grep -c '' "$sample")
lost=0

say() { echo "run $run ($course): $*"; }

# The id of a visible window of program PID titled exactly TITLE (not EXCEPT), waiting up
# to 20 s; fails at once when that program has ended.
window_of() {
  local pid=$1 title=$2 except=${3:-none} id _
  title=$(printf '%s' "$title" | sed 's/[][\.^$*+?(){}|]/\\&/g')
  for _ in $(seq 200); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null |
      grep -vx "$except" | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Starts a program in $work/app, its id in the variable named $1; answers the about box
# and, when the index is there, the read notice.
start_one() {
  local var=$1 pid about notice
  (cd "$work/app" && exec "$program") >>"$work/app.log" 2>&1 &
  pid=$!
  printf -v "$var" '%s' "$pid"
  about=$(window_of "$pid" "Quorvel v6.0") || fail "run $run: no about box"
  press "$about" Return
  if [ -e "$work/app/Quorvel.oqx" ]; then
    notice=$(window_of "$pid" "QuorvelW - Read") || fail "run $run: no read notice"
    press "$notice" Return
  fi
}

main_of() { window_of "$1" "Quorvel v6.1 [QuorvelW]" || fail "run $run: no main window"; }

# Types RECIPE into program PID's form and confirms it.
type_item() {
  local pid=$1 recipe=$2 form
  press "$(main_of "$pid")" i
  form=$(window_of "$pid" "QuorvelW - Input") || fail "run $run: i did not open the form"
  xdotool type --delay 5 "$recipe"
  xdotool key --clearmodifiers alt+o
  app_pid=$pid within 50 gone "$form" || fail "run $run: Alt+O did not close the form"
}

# The confirmed items program PID's copy holds, as its note counts them beyond the sample
# (the copy is saved before its note, so it holds at least these).
held_by() {
  local note count
  note=$(ls "$copies/"*"-$1-"*.note 2>/dev/null | head -n1 || true)
  count=$([ -n "$note" ] && sed -n 's/^items=//p' "$note" || true)
  echo $((${count:-$sample_items} - sample_items))
}

# Kills program PID at a random moment after its last confirmed item; $2 is how many it
# confirmed. Sets $how.
kill_at_random() {
  local pid=$1 confirmed=$2 ms form
  case $((RANDOM % 5)) in
    0) how="at once after the last confirmation" ;;
    1) ms=$((RANDOM % 40)); how="$ms ms after the last confirmation"; sleep "$(printf '0.%03d' "$ms")" ;;
    2) ms=$((RANDOM % 300)); how="$ms ms after the last confirmation"; sleep "$(printf '0.%03d' "$ms")" ;;
    3) how="halfway through typing the next item"
       press "$(main_of "$pid")" i
       form=$(window_of "$pid" "QuorvelW - Input") || fail "run $run: i did not open the form"
       xdotool type --delay 5 "Never confirmed $run" ;;
    4) how="once the copy held every confirmed item"
       app_pid=$pid within 100 eval '[ "$(held_by '"$pid"')" -ge '"$confirmed"' ]' ||
         fail "run $run: the copy never held all $confirmed items" ;;
  esac
  on_disk=$(held_by "$pid")
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
}

# Answers the next question of program PID about unsaved changes with KEY (alt+y, alt+n,
# Escape for Cancel); after Yes, also the word that they were restored.
answer_offer() {
  local pid=$1 key=$2 question restored
  question=$(window_of "$pid" "QuorvelW") || fail "run $run: no question about the unsaved changes"
  press "$question" "$key"
  if [ "$key" = alt+y ]; then
    restored=$(window_of "$pid" "QuorvelW" "$question") || fail "run $run: no word that they were restored"
    press "$restored" Return
    # A key pressed while the word is still shown goes to that box, not to the main window.
    app_pid=$pid within 100 gone "$restored" || fail "run $run: the word that they were restored stayed"
  fi
  app_pid=$pid within 100 gone "$question" || fail "run $run: the question stayed"
}

notes_left() { ls "$copies/"*.note 2>/dev/null | wc -l; }

# Writes program PID's items to NAME.oqx (no backup when it exists) and waits until the
# copies it held are gone, LEFT copies of others staying.
write_as() {
  local pid=$1 name=$2 left=$3 dialog backup
  press "$(main_of "$pid")" w
  dialog=$(window_of "$pid" "QuorvelW - Write") || fail "run $run: w did not open the file dialog"
  press "$dialog" ctrl+a
  xdotool type --delay 5 "$name"
  xdotool key --clearmodifiers Return
  if [ -e "$work/app/$name.oqx.before" ]; then
    backup=$(window_of "$pid" "QuorvelW - Write" "$dialog") || fail "run $run: no backup question"
    press "$backup" alt+n
  fi
  app_pid=$pid within 50 eval '[ "$(notes_left)" -eq '"$left"' ]' ||
    fail "run $run: $(notes_left) copies after writing $name.oqx, not $left"
}

# Marks which index files exist before a Write, for write_as's backup question.
before_write() { for f in "$work/app/"*.oqx; do [ -e "$f" ] && : >"$f.before"; done; return 0; }
after_write() { rm -f "$work/app/"*.before; }

stop_one() {
  kill "$1" 2>/dev/null && wait "$1" 2>/dev/null || true
}

# Every recipe in the list is in FILE: else each is counted as lost.
all_in() {
  local file=$1 recipe
  shift
  for recipe in "$@"; do
    grep -q "^$recipe " "$work/app/$file" 2>/dev/null || {
      lost=$((lost + 1)); say "LOST '$recipe' from $file (killed $how; the copy's note held $on_disk)"; }
  done
}

sample_whole_in() {
  cmp -s <(head -c "$(stat -c %s "$sample")" "$work/app/$1") "$sample" ||
    fail "run $run: the items read before are not all in $1"
}

type_some() {  # PID PREFIX COUNT: types COUNT items, their recipes appended to $typed
  local k
  for k in $(seq "$3"); do
    type_item "$1" "$2 $k"
    typed+=("$2 $k")
  done
}

for run in $(seq "$runs"); do
  course=${courses[$(((run - 1) % ${#courses[@]}))]}
  rm -rf "$work/app" "$work/state"
  mkdir -p "$work/app"
  cp "$sample" "$work/app/Quorvel.oqx"
  how="-" on_disk="-"

  case $course in
    one)
      start_one a
      typed=(); type_some "$a" "Drill $run item" $((1 + RANDOM % 4))
      kill_at_random "$a" "${#typed[@]}"
      start_one c
      answer_offer "$c" alt+y
      before_write; write_as "$c" Quorvel 0; after_write
      stop_one "$c"
      all_in Quorvel.oqx "${typed[@]}"
      sample_whole_in Quorvel.oqx
      ;;
    two)
      start_one a
      start_one b
      other_pid=$b
      typed=(); type_some "$a" "Drill $run A" 1; a_items=("${typed[@]}")
      typed=(); type_some "$b" "Drill $run B" 1; b_items=("${typed[@]}")
      typed=(); type_some "$a" "Drill $run A more" $((RANDOM % 3)); a_items+=("${typed[@]}")
      kill_at_random "$a" "${#a_items[@]}"
      # B writes its own items over the index; A's copy must stay as it was.
      typed=(); type_some "$b" "Drill $run B more" $((RANDOM % 2)); b_items+=("${typed[@]}")
      before_write; write_as "$b" Quorvel 1; after_write
      stop_one "$b"
      other_pid=
      all_in Quorvel.oqx "${b_items[@]}"
      # The next start offers A's items; they go to a file of their own.
      start_one c
      answer_offer "$c" alt+y
      before_write; write_as "$c" Arun 0; after_write
      stop_one "$c"
      all_in Arun.oqx "${a_items[@]}"
      sample_whole_in Arun.oqx
      ! grep -q "^Drill $run B" "$work/app/Arun.oqx" || fail "run $run: B's items were in A's copy"
      typed=("${a_items[@]}" "${b_items[@]}")
      ;;
    cancel)
      start_one a
      typed=(); type_some "$a" "Drill $run first" $((1 + RANDOM % 3)); first=("${typed[@]}")
      kill -9 "$a"; wait "$a" 2>/dev/null || true
      # Cancel keeps that copy; the new item goes to one of its own, and this run is killed.
      start_one b
      answer_offer "$b" Escape
      typed=(); type_some "$b" "Drill $run after cancel" 1; second=("${typed[@]}")
      kill_at_random "$b" 1
      # Both are offered: the older first. Each is restored and written.
      start_one c
      answer_offer "$c" alt+y
      before_write; write_as "$c" First 1; after_write
      stop_one "$c"
      all_in First.oqx "${first[@]}"
      sample_whole_in First.oqx
      start_one d
      answer_offer "$d" alt+y
      before_write; write_as "$d" Second 0; after_write
      stop_one "$d"
      all_in Second.oqx "${second[@]}"
      typed=("${first[@]}" "${second[@]}")
      ;;
    deleted)
      start_one a
      typed=(); type_some "$a" "Drill $run item" $((1 + RANDOM % 3))
      kill_at_random "$a" "${#typed[@]}"
      rm "$work/app/Quorvel.oqx"
      start_one c
      answer_offer "$c" alt+y
      before_write; write_as "$c" Quorvel 0; after_write
      stop_one "$c"
      all_in Quorvel.oqx "${typed[@]}"
      sample_whole_in Quorvel.oqx
      ;;
  esac
  for f in "$work/app/"*.oqx; do
    ! grep -q "^Never confirmed" "$f" || fail "run $run: a half-typed item was stored in $f"
  done
  say "${#typed[@]} items confirmed, killed $how: all in the files"
done
[ "$lost" -eq 0 ] || fail "$lost confirmed items lost in $runs runs"
echo "ok: $runs runs, every confirmed item restored and written"
