# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests that run the real program under a virtual X server.
# require_tools TOOL... exits 77 (ctest's skip) naming the first tool that is not installed.
# make_work_folder makes the temporary folder $work, sets the EXIT trap to end_session and
#   points XDG_STATE_HOME into it.
#   A test that starts more (a print spooler) sets its own trap that ends that, then calls end_session.
# start_x_server starts Xvfb on a free display (-displayfd, so parallel tests never collide),
#   exports DISPLAY and returns once the server answers. Call it, and start_program, directly, not in $(...): the ids must stay in this shell.
# start_program FOLDER COMMAND... runs COMMAND in FOLDER, its output in $work/app.log, its id in app_pid.
# stop_program ends the program started.
# end_process PID [WHAT] ends a process this shell started: TERM, and KILL when it has not
#   ended 5 s later (naming WHAT), so that ending a test never waits without a limit.
# fail MESSAGE... reports the failure with the program's log (and the X server's state, when it
#   no longer answers) and exits 1.
# within TENTHS COMMAND... waits up to TENTHS tenths of a second for COMMAND to succeed.
# window_named TITLE [ID] prints the id of a visible window titled exactly TITLE (not ID), waiting up to 20 s.
# Both waits give up early when the program has ended.
# press WINDOW KEY... focuses the window and presses the keys.
# gone WINDOW: the window is no longer shown.
# popup_after WINDOW KEY presses the key in the window and prints the id of the window of the
#   program that shows up then (the popup the key opens), waiting up to 20 s.
# shot WINDOW NAME keeps the window's picture in $work/NAME.png, and in $shots when that names a folder.
# blue_in_status_line WINDOW counts the blue pixels (anti-aliased text included) in the main
#   window's status line, left of the date panel; its picture stays in $work/main.png.
# status_shows WINDOW: the status line shows a result text (blue).
# status_clear WINDOW: the status line shows no result text, the report of a command gone.

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

make_work_folder() {
  work=$(mktemp -d)
  trap end_session EXIT
  # Recovery copies of the program under test stay in the test's own folder.
  export XDG_STATE_HOME="$work/state"
}

end_session() {
  [ -n "${app_pid:-}" ] && end_process "$app_pid" "the program"
  # The server is gone, its display free again, before the next test looks for one.
  [ -n "${xvfb_pid:-}" ] && end_process "$xvfb_pid" "the virtual X server"
  rm -rf "$work"
}

has_ended() {  # the process is gone, or a zombie not yet waited for
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

end_process() {
  local pid=$1 _
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do has_ended "$pid" && break; sleep 0.1; done
  if ! has_ended "$pid"; then
    echo "note: ${2:-process $pid} did not end within 5 s of TERM; killed"
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

start_x_server() {
  local _
  exec 3>"$work/display"
  # -noreset: an X server resets when its last client leaves, and refuses clients meanwhile;
  # the test's own clients come and go while the program is connecting.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "FAIL: the virtual X server did not start"; cat "$work/xvfb.log"; exit 1; }
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  unset QT_QPA_PLATFORM
  # The program starts only once the server answers its clients.
  for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the virtual X server on $DISPLAY does not answer"; cat "$work/xvfb.log"; exit 1
}

start_program() {
  local folder=$1
  shift
  (cd "$folder" && exec "$@") >"$work/app.log" 2>&1 &
  app_pid=$!
}

stop_program() {
  [ -n "${app_pid:-}" ] && end_process "$app_pid" "the program"
  app_pid=
}

fail() {
  echo "FAIL: $*"
  cat "$work/app.log" 2>/dev/null
  # A program that could not reach the display: whether the server was still there.
  if [ -n "${xvfb_pid:-}" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "the virtual X server on ${DISPLAY:-} has ended:"; cat "$work/xvfb.log" 2>/dev/null
  elif [ -n "${DISPLAY:-}" ] && ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "the virtual X server on $DISPLAY runs but does not answer:"; ls -l "/tmp/.X11-unix/X${DISPLAY#:}" 2>&1
  fi
  exit 1
}

within() {
  local tenths=$1 _
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

visible_named() {  # the ids of the visible windows titled exactly $1
  xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\.^$*+?(){}|]/\\&/g')\$" 2>/dev/null
}

window_named() {
  local id _
  for _ in $(seq 200); do
    id=$(visible_named "$1" | grep -vx "${2:-none}" | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

press() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key --clearmodifiers "$@"
}

gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort || true; }

popup_after() {
  local before id _
  before=$(visible_windows)
  press "$1" "$2"
  for _ in $(seq 200); do
    id=$(comm -13 <(echo "$before") <(visible_windows) | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

shot() {
  /usr/bin/import -window "$1" "$work/$2.png"
  [ -z "${shots:-}" ] || cp "$work/$2.png" "$shots/"
}

blue_in_status_line() {
  local geometry width height
  geometry=$(xwininfo -id "$1")
  width=$(awk '/Width:/ {print $2}' <<<"$geometry")
  height=$(awk '/Height:/ {print $2}' <<<"$geometry")
  /usr/bin/import -window "$1" "$work/main.png"
  /usr/bin/convert "$work/main.png" -crop "$((width - 210))x14+7+$((height - 18))" +repage -fuzz 35% \
    -fill black +opaque "rgb(0,0,255)" -fill white -opaque "rgb(0,0,255)" -format '%[fx:round(mean*w*h)]' info:
}

status_shows() { [ "$(blue_in_status_line "$1")" -gt 20 ]; }
status_clear() { [ "$(blue_in_status_line "$1")" -eq 0 ]; }
