#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a temporary prefix and starts the installed program as the
# desktop menu does (its entry's Exec line), from a folder that holds no help file, with
# no per-user folder yet: the folder is made with a copy of the installed sample index,
# which is read; the program works there, and Help (c) opens the installed help.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/menu-start.sh"
require_tools Xvfb xdotool
make_work_folder

cmake --install "$build" --prefix "$work/prefix" >/dev/null
# A sound server named, though none listens: the first cue loads the device module for it.
export PULSE_SERVER="unix:$work/no-sound-server"
PATH="$work/prefix/bin:$PATH" start_as_the_menu_does \
  "$work/prefix/share/applications/org.quorvel.Quorvel.desktop"
holds_the_sample "$work/prefix/share/quorvel/Quorvel.oqx"
# The about box's cue loaded the device module installed beside the program, not another.
module=$(grep -o '/[^ ]*/libquorvel-devices\.so$' "/proc/$app_pid/maps" | sort -u)
[[ "$module" == "$work/prefix/"*/quorvel/libquorvel-devices.so ]] ||
  fail "the first cue loaded ${module:-no device module}, not the installed one"
echo "ok: the first cue loaded the installed device module"

press "$main" c
window_named "Quorvel Help" >/dev/null || fail "c did not open the installed help"
echo "ok: Help opens the installed help file"
