#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a temporary prefix and asks the desktop's own tool what an index
# file is and what opens it, against a MIME database built from that prefix alone: *.oqx
# in any letter case is Quorvel's index type, which the menu entry opens.
set -euo pipefail
build=$1
for tool in xdg-mime mimetype update-mime-database update-desktop-database; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/bootstrap)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

[ -s "$prefix/share/mime/packages/org.quorvel.Quorvel.xml" ] || fail "the MIME type is not installed"
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
# Only this prefix's types and entries (and the system's basic ones, text/plain among
# them), no desktop's own: xdg-mime then asks the shared-mime-info database.
export XDG_DATA_HOME="$work/data-home" XDG_DATA_DIRS="$prefix/share:/usr/share"
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config-dirs"
unset XDG_CURRENT_DESKTOP KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID DESKTOP_SESSION
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

type=application/x-quorvel-index
printf '%-28s %-16s %-25s %3s\r\n' "Apple pie" "Desserts" "Orchard Lane Almanac" 12 >"$work/Cakes.oqx"
cp "$work/Cakes.oqx" "$work/OLD.OQX"
printf 'not an index\n' >"$work/notes.txt"
for file in Cakes.oqx OLD.OQX; do
  found=$(xdg-mime query filetype "$work/$file")
  [ "$found" = "$type" ] || fail "xdg-mime says $file is $found, not $type"
done
found=$(xdg-mime query filetype "$work/notes.txt")
[ "$found" = text/plain ] || fail "a text file is $found: the database is not the one built here"
echo "ok: xdg-mime query filetype gives $type for *.oqx, in any letter case"

opener=$(xdg-mime query default "$type")
[ "$opener" = org.quorvel.Quorvel.desktop ] || fail "index files are opened by '$opener'"
echo "ok: the menu entry opens index files"
