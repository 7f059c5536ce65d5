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

# The reader listens before the program starts, so that the program sends it every event
# from its first window on (it asks the registry who listens to what as it starts).
/usr/bin/python3 "$(dirname "$0")/status_bar_over_atspi.py" "$work/listening" "$work/program.pid" &
reader_pid=$!
within_reader() { for _ in $(seq 300); do [ -e "$1" ] && return 0; kill -0 "$reader_pid" 2>/dev/null || return 1; sleep 0.1; done; return 1; }
within_reader "$work/listening" || { echo "FAIL: the reader did not start listening"; kill "$reader_pid" 2>/dev/null; kill "$launcher_pid" 2>/dev/null; exit 1; }
# The program tells assistive technology everything, as it does when a screen reader runs.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$work" "$program"
echo "$app_pid" >"$work/program.pid"
wait "$reader_pid"
status=$?
stop_program
kill "$launcher_pid" 2>/dev/null
[ "$status" -eq 0 ] || cat app.log
exit "$status"
