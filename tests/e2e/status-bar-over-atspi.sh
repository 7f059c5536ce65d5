#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a virtual X server with its own session bus and the AT-SPI
# registry, presses z in the main window and reads, as a screen reader does, the status
# bar's name and the announcement of the Size report; then reads the menu entries' names and
# help and opens the File menu.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x-session.sh"
require_tools Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
make_work_folder

for i in $(seq 1 40); do
  if [ $((i % 3)) -eq 0 ]; then category=Cakes; else category=Soups; fi
  printf '%-28s %-16s %-25s %3s\r\n' "Recipe number $i" "$category" "Winter Kitchen" "$i"
done >"$work/Quorvel.oqx"
cp "$here/../../resources/help/QUORVEL.HLP" "$work/"  # the help file, found in the current folder

start_x_server

set +e
(cd "$work" && exec dbus-run-session -- "$here/status-bar-over-atspi-session.sh" "$program") 2>&1
status=$?
set -e
exit "$status"
