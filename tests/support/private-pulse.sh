# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the sound drills: a sound server of their own, never the user's or the machine's.
# start_private_pulse DIR starts pulseaudio with its runtime, state and home folders under DIR,
#   one null sink ("drill") as the default device and its socket at DIR/native; it exports
#   PULSE_SERVER for the programs started afterwards. It returns 1, with the reason in
#   pulse_reason, when it cannot start. Call it directly, not in $(...): the id must stay here.
# stop_private_pulse ends the server (nothing is left running: it does not daemonize).
# pulse_clients prints the server's clients other than the tools (pactl, parec).

start_private_pulse() {
  pulse_dir=$1
  local tool _
  for tool in pulseaudio pactl; do
    command -v "$tool" >/dev/null || { pulse_reason="$tool is not installed (scripts/bootstrap installs pulseaudio)"; return 1; }
  done
  mkdir -p "$pulse_dir"/{home,state}
  mkdir -m 700 -p "$pulse_dir/runtime"
  # Everything the server and its clients keep goes under DIR: no autospawn, no cookie
  # elsewhere, no D-Bus session of the machine.
  HOME="$pulse_dir/home" XDG_RUNTIME_DIR="$pulse_dir/runtime" PULSE_RUNTIME_PATH="$pulse_dir/runtime" \
    PULSE_STATE_PATH="$pulse_dir/state" DBUS_SESSION_BUS_ADDRESS=disabled: \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --log-target=stderr -L "module-null-sink sink_name=drill" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$pulse_dir/native" \
    >"$pulse_dir/server.log" 2>&1 &
  pulse_pid=$!
  export PULSE_SERVER="unix:$pulse_dir/native"
  for _ in $(seq 100); do
    if pactl info >/dev/null 2>&1; then return 0; fi
    kill -0 "$pulse_pid" 2>/dev/null || break
    sleep 0.1
  done
  stop_private_pulse
  pulse_reason="the private pulseaudio did not start: $(grep -v '^W:' "$pulse_dir/server.log" | tail -3)"
  return 1
}

stop_private_pulse() {
  [ -n "${pulse_pid:-}" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null || true
  pulse_pid=
}

pulse_clients() { pactl list short clients 2>/dev/null | awk '$3 != "pactl" && $3 != "parec"' || true; }
