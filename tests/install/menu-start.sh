# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced after tests/support/x-session.sh, by the tests of an installed program.
# start_as_the_menu_does ENTRY starts the program by the Exec line of the desktop entry
#   ENTRY (its field codes dropped, as a menu does when it passes no file), under a virtual X server, with an empty home ($work/home: no per-user folder yet)
#   and from a folder that holds neither an index nor a help file. It passes the about
#   box, sees the read notice of the sample index and the main window (its id in $main),
#   and checks that the program works in the per-user folder it made ($user_folder).
# holds_the_sample SAMPLE checks that the per-user folder's Quorvel.oqx is a copy of SAMPLE.
# quit_by_escape asks to quit with Esc, answers Yes and waits for the program's end.

start_as_the_menu_does() {
  local exec_line command
  exec_line=$(sed -n 's/^Exec=//p' "$1" | sed 's/ %[fFuU]//g')
  read -r -a command <<<"$exec_line"
  start_x_server
  unset QUORVEL_HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME XDG_CACHE_HOME
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  user_folder="$HOME/.local/share/quorvel"
  mkdir -p "$HOME" "$work/elsewhere"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  start_program "$work/elsewhere" "${command[@]}"

  local about notice
  about=$(window_named "Quorvel v6.0") || fail "no about box"
  press "$about" Return
  # The notice shows only when the start-up read a Quorvel.oqx.
  notice=$(window_named "QuorvelW - Read") || fail "no read notice: the first start read no index"
  press "$notice" Return
  main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window"
  [ "$(readlink "/proc/$app_pid/cwd")" = "$user_folder" ] ||
    fail "the program works in $(readlink "/proc/$app_pid/cwd"), not in the per-user folder"
  echo "ok: started as the menu starts it, the program made the per-user folder, works in it and read an index"
}

holds_the_sample() {
  cmp -s "$1" "$user_folder/Quorvel.oqx" || fail "the per-user folder does not hold a copy of $1"
  [ -w "$user_folder/Quorvel.oqx" ] || fail "the copied sample cannot be written"
  echo "ok: the index read at the first start is a copy of the installed sample"
}

quit_by_escape() {
  local question _
  press "$main" Escape
  question=$(window_named "QuorvelW") || fail "Esc did not ask"
  press "$question" Return
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Yes"
  wait "$app_pid" || fail "the program ended with an error"
  app_pid=
}
