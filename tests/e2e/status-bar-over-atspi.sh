#!/usr/bin/env bash
# Starts the real program under a virtual X server with its own session bus and the AT-SPI
# registry, presses z in the main window and reads, as a screen reader does, the status
# bar's name and the announcement of the Size report; then reads the menu entries' names and
# help and opens the File menu.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for i in $(seq 1 12); do
  printf '%-28s %-16s %-25s %3s\r\n' "Recipe number $i" "Soups" "Winter Kitchen" "$i"
done >"$work/Quorvel.oqx"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

set +e
(cd "$work" && exec dbus-run-session -- "$here/status-bar-over-atspi-session.sh" "$program") 2>&1
status=$?
set -e
exit "$status"
