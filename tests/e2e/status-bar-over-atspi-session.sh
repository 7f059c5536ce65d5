#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside the test's own session bus: the accessibility bus and registry, the program, and
# the AT-SPI client that reads it.
set -uo pipefail
program=$1
source "$(dirname "$0")/../support/x-session.sh"
work=$PWD  # the test's folder, where the logs go
/usr/libexec/at-spi-bus-launcher --launch-immediately >at-spi.log 2>&1 &
launcher_pid=$!
bus=
for _ in $(seq 50); do
  bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$bus" ] && break
  sleep 0.1
done
if [ -z "$bus" ]; then
  echo "SKIP: the accessibility bus did not start"; cat at-spi.log; kill "$launcher_pid" 2>/dev/null; exit 77
fi

# The program tells assistive technology everything, as it does when a screen reader runs.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$work" "$program"
/usr/bin/python3 "$(dirname "$0")/status_bar_over_atspi.py" "$app_pid"
status=$?
stop_program
kill "$launcher_pid" 2>/dev/null
[ "$status" -eq 0 ] || cat app.log
exit "$status"
