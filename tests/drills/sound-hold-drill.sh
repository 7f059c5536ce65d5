#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server with a sound server of its own (a null sink): Z's
# Size report, after its 0.52 s cue, is shown as the sound's length has passed, not later;
# the sound is heard whole; the program keeps one stream from its first cue on; and with the
# server killed halfway through a cue the report comes as soon, and the next cue is silent
# and holds nothing; a server that never answers does not freeze it.
set -euo pipefail
program=$1
key_to_colour=$2
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/private-pulse.sh"
require_tools Xvfb xdotool xwininfo parec python3
make_work_folder
trap 'stop_private_pulse; end_session' EXIT
start_x_server
mkdir "$work/folder"
for i in 1 2 3; do
  printf '%-28s %-16s %-25s %3s\r\n' "Recipe number $i" Soups "Winter Kitchen" "$i"
done >"$work/folder/Quorvel.oqx"

# started_to_main COMMAND...: the program started in the folder, its about box and read
# notice passed.
started_to_main() {
  start_program "$work/folder" "$@"
  about=$(window_named "Quorvel v6.0") || fail "no about box"
  press "$about" Return
  notice=$(window_named "QuorvelW - Read") || fail "no read notice"
  press "$notice" Return
  main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window"
}

# With no sound server to reach, the cues load nothing of sound.
mkdir -m 700 "$work/no-server"
started_to_main env -u PULSE_SERVER -u PULSE_RUNTIME_PATH -u PULSE_CLIENTCONFIG -u XDG_CONFIG_HOME \
  XDG_RUNTIME_DIR="$work/no-server" HOME="$work/no-server" "$program"
if grep -E 'libQt6Multimedia|libpulse|libquorvel-devices' "/proc/$app_pid/maps" >"$work/loaded"; then
  fail "with no sound server the program loaded $(awk '{print $6}' "$work/loaded" | sort -u | xargs)"
fi
stop_program
echo "ok: with no sound server the program loads nothing of sound"

# A server that never answers: its socket accepts and reads, or is listened on and never
# accepted. The sound library would wait half a minute for it; the first cue (the about box's)
# waits no longer than its sound, and later cues are silent and hold nothing.
for hang in reads never-accepts; do
  python3 - "$work/hung-$hang" "$hang" <<'PY' &
import os, socket, sys, threading, time
path, hang = sys.argv[1], sys.argv[2]
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path + ".socket")
server.listen(1 if hang == "never-accepts" else 16)
os.rename(path + ".socket", path)  # seen only once listened on
while hang == "never-accepts":
    time.sleep(60)
def read_on(client):
    while client.recv(65536):
        pass
while True:
    threading.Thread(target=read_on, args=(server.accept()[0],), daemon=True).start()
PY
  hung=$!
  for _ in $(seq 100); do [ -S "$work/hung-$hang" ] && break; sleep 0.1; done
  [ -S "$work/hung-$hang" ] || fail "the unanswering server ($hang) did not start"
  started=$(date +%s%N)
  start_program "$work/folder" env PULSE_SERVER="unix:$work/hung-$hang" "$program"
  for _ in $(seq 50); do visible_named "Quorvel v6.0" >/dev/null && break; kill -0 "$app_pid" || break; sleep 0.1; done
  about_ms=$(( ($(date +%s%N) - started) / 1000000 ))
  about=$(visible_named "Quorvel v6.0" | head -n1) ||
    fail "with a server that never answers ($hang) no about box within 5 s of the start"
  press "$about" Return
  notice=$(window_named "QuorvelW - Read") || fail "no read notice"
  press "$notice" Return
  main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window"
  geometry=$(xwininfo -id "$main")
  z_hung=$("$key_to_colour" "$main" z 7 "$(($(awk '/Height:/ {print $2}' <<<"$geometry") - 18))" \
    "$(($(awk '/Width:/ {print $2}' <<<"$geometry") - 210))" 14 15000 2>"$work/key.log") ||
    fail "no Size report after Z with a server that never answers ($hang): $(cat "$work/key.log")"
  echo "server that never answers ($hang): the about box ${about_ms} ms after the start; Z to the report ${z_hung} ms"
  python3 -c "import sys; sys.exit(0 if float('$z_hung') <= ${QUORVEL_DRILL_LATE_MS:-250} else 1)" ||
    fail "with a server that never answers ($hang) Z's report came after ${z_hung} ms, not at once"
  stop_program
  kill "$hung" && wait "$hung" 2>/dev/null || true
done
echo "ok: a server that never answers costs the first cue no more than its sound, the others nothing"

start_private_pulse "$work/pulse" || { echo "SKIP: $pulse_reason"; exit 77; }

sound_ms=520                # WAVE_1, from its header
late_ms=${QUORVEL_DRILL_LATE_MS:-250}   # beyond it: a frame, and a loaded machine's slack

# What the null sink plays is recorded from its monitor, from before the program's first cue.
parec -d drill.monitor --raw --format=s16le --channels=1 --rate=22050 --latency-msec=50 \
  >"$work/heard.raw" 2>"$work/parec.log" &
recorder=$!

started_to_main "$program"
geometry=$(xwininfo -id "$main")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
status_line=("$((width - 210))" 14)
status_at=(7 "$((height - 18))")

# z_to_report NAME: the milliseconds from Z to the frame that shows the report, into NAME.
z_to_report() {
  local -n into=$1
  into=$("$key_to_colour" "$main" z "${status_at[@]}" "${status_line[@]}" 15000 2>"$work/key.log") ||
    fail "no Size report after Z: $(cat "$work/key.log")"
}

# The program's streams by the server's numbers: a stream opened again gets a new one.
streams() { pactl list short sink-inputs 2>/dev/null | awk '{print $1}' | tr '\n' ' '; }
[ -n "$(pulse_clients)" ] || fail "the first cue (the about box's) did not reach the sound server"
stream=$(streams)
[ "$(wc -w <<<"$stream")" -eq 1 ] || fail "the program does not keep one stream open after its first cue: $stream"

z_to_report first
z_to_report second
kill "$recorder" && wait "$recorder" 2>/dev/null || true
[ -z "${QUORVEL_DRILL_KEEP:-}" ] || cp "$work/heard.raw" "$QUORVEL_DRILL_KEEP"
# How long the sink played sound: the monitor yields nothing while nothing plays, so this is
# the sum of the cues so far (the about box's and two Z's), each 0.49 s of it above a whisper;
# the recorder may miss the first moments of the first, so at least 0.4 s of each counts.
heard=$(python3 - "$work/heard.raw" <<'PY'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
loud = [i for i, v in enumerate(samples) if abs(v) > 400]
# Stretches of sound with no gap of more than 20 ms, summed.
total = start = last = 0
for i in loud:
    if i - last > 441:
        total += last - start
        start = i
    last = i
print(round((total + last - start) * 1000 / 22050))
PY
)
echo "Z to the report: ${first} ms, ${second} ms (the sound: ${sound_ms} ms); three cues heard for ${heard} ms in all"
for t in "$first" "$second"; do
  python3 -c "import sys; t=float('$t'); sys.exit(0 if $sound_ms - 20 <= t <= $sound_ms + $late_ms else 1)" ||
    fail "Z's report came after ${t} ms, not after the sound's ${sound_ms} ms"
done
[ "$heard" -ge 1200 ] && [ "$heard" -le 1800 ] || fail "three cues were heard for ${heard} ms, not played out as they are"
[ "$(streams)" = "$stream" ] || fail "the program opened the device again for a later cue: streams $(streams), not $stream"
echo "ok: each cue holds for the sound's length, is heard whole, on the one stream kept"

# The server killed halfway through the cue: once the last report has gone, a quarter of a
# second after the key.
within 100 status_clear "$main" || fail "the last report stays in the status line"
(sleep 0.25 && kill "$pulse_pid") &
killer=$!
z_to_report killed
wait "$killer" || true
wait "$pulse_pid" 2>/dev/null || true
pulse_pid=
kill -0 "$app_pid" 2>/dev/null || fail "the program ended when the sound server went away"
z_to_report after
echo "server killed halfway: Z to the report ${killed} ms; the next Z ${after} ms"
python3 -c "import sys; sys.exit(0 if float('$killed') <= $sound_ms + $late_ms else 1)" ||
  fail "with the server killed halfway Z's report came after ${killed} ms"
python3 -c "import sys; sys.exit(0 if float('$after') <= $late_ms else 1)" ||
  fail "with no sound server left Z's report came after ${after} ms, not at once"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the sound server went away"
echo "ok: with the server gone the program goes on, silent and without a longer wait"
stop_program
