#!/usr/bin/env bash
# Installs the build under a temporary prefix and starts the installed program as the
# desktop menu does (its entry's Exec line), from a folder that holds no help file, with
# no per-user folder yet: the folder is made and worked in, and Help (c) opens the
# installed help.
set -euo pipefail
build=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work/app.log" 2>/dev/null; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
exec_line=$(sed -n 's/^Exec=//p' "$work/prefix/share/applications/org.quorvel.Quorvel.desktop")
read -r -a command <<<"$exec_line"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM QUORVEL_HOME
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"
mkdir -p "$HOME" "$work/elsewhere"

(cd "$work/elsewhere" && PATH="$work/prefix/bin:$PATH" exec "${command[@]}") >"$work/app.log" 2>&1 &
app_pid=$!

# The id of the visible window whose title is exactly $1, waiting up to 20 s.
window_named() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
press() {  # window, key
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool key --clearmodifiers "$2"
}

about=$(window_named "Quorvel v6\.0") || fail "no about box"
press "$about" Return
main=$(window_named "Quorvel v6\.1 \[QuorvelW\]") || fail "no main window"
[ -d "$XDG_DATA_HOME/quorvel" ] || fail "the per-user folder was not made"
[ "$(readlink "/proc/$app_pid/cwd")" = "$XDG_DATA_HOME/quorvel" ] ||
  fail "the program works in $(readlink "/proc/$app_pid/cwd"), not in the per-user folder"
echo "ok: started as the menu starts it, the program works in the per-user folder"

press "$main" c
window_named "Quorvel Help" >/dev/null || fail "c did not open the installed help"
echo "ok: Help opens the installed help file"
