#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a temporary prefix and starts the installed program as the
# desktop menu does (its entry's Exec line), from a folder that holds no help file, with
# no per-user folder yet: the folder is made and worked in, and Help (c) opens the
# installed help.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool
make_work_folder

cmake --install "$build" --prefix "$work/prefix" >/dev/null
exec_line=$(sed -n 's/^Exec=//p' "$work/prefix/share/applications/org.quorvel.Quorvel.desktop")
read -r -a command <<<"$exec_line"

start_x_server
unset QUORVEL_HOME
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"
mkdir -p "$HOME" "$work/elsewhere"
PATH="$work/prefix/bin:$PATH" start_program "$work/elsewhere" "${command[@]}"

about=$(window_named "Quorvel v6.0") || fail "no about box"
press "$about" Return
main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window"
[ -d "$XDG_DATA_HOME/quorvel" ] || fail "the per-user folder was not made"
[ "$(readlink "/proc/$app_pid/cwd")" = "$XDG_DATA_HOME/quorvel" ] ||
  fail "the program works in $(readlink "/proc/$app_pid/cwd"), not in the per-user folder"
echo "ok: started as the menu starts it, the program works in the per-user folder"

press "$main" c
window_named "Quorvel Help" >/dev/null || fail "c did not open the installed help"
echo "ok: Help opens the installed help file"
