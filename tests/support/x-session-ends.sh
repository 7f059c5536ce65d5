#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ending a session never waits without a limit: a program that does not end on TERM (stuck
# in a system call, or ignoring it) is killed, so the test ends and says what it saw.
set -euo pipefail
source "$(dirname "$0")/x-session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_program "$work" bash -c 'trap "" TERM; : >started; while :; do sleep 0.1; done'
stubborn=$app_pid
within 50 test -e "$work/started" || fail "the stubborn program did not start"
# Should stop_program wait for ever, this ends the program after 20 s and says so.
(
  for _ in $(seq 200); do [ -e "$work/stopped" ] && exit 0; sleep 0.1; done
  has_ended "$stubborn" || { : >"$work/watchdog"; kill -KILL "$stubborn"; }
) &
watchdog=$!
stop_program
: >"$work/stopped"
wait "$watchdog" || true
[ ! -e "$work/watchdog" ] || fail "stop_program waited for a program that ignores TERM until the watchdog killed it"
has_ended "$stubborn" || fail "stop_program returned with the program still running"
echo "ok: a program that ignores TERM is killed by stop_program"
