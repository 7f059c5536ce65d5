#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package on the machine itself (run as root, as CI runs; it changes the
# system): installs it with apt-get, starts the installed program by its desktop entry's
# Exec line under a virtual X server in an empty home and sees the sample index read at the
# first start, checks the installed sample with the installed oqx, then removes the
# package and finds no file of it left, and nothing new outside the user's folder.
#   tests/install/package-install-remove.sh build/package/quorvel_VERSION_ARCH.deb
# Exit 77 (skipped) where dpkg is not the package manager or without root.
set -euo pipefail
deb=$(realpath "$1")
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/menu-start.sh"

command -v dpkg-query >/dev/null && command -v apt-get >/dev/null ||
  { echo "SKIP: dpkg is not this system's package manager"; exit 77; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing the package needs root (CI runs this as root)"; exit 77; }
require_tools Xvfb xdotool
if dpkg-query -W -f='${db:Status-Status}' quorvel 2>/dev/null | grep -qvx not-installed; then
  echo "FAIL: a quorvel package is installed here already; this test would replace and remove it"
  exit 1
fi
make_work_folder

installed=
remove_package() {
  DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q quorvel >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log"; return 1; }
  installed=
}
trap '[ -z "$installed" ] || remove_package; end_session' EXIT

touch "$work/before"
sleep 1  # file times have a granularity: what the install writes is newer than the mark
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "apt-get could not install $deb"; }
installed=yes
dpkg-query -L quorvel >"$work/files"
for file in /usr/bin/quorvel /usr/bin/oqx /usr/share/applications/org.quorvel.Quorvel.desktop \
    /usr/share/quorvel/QUORVEL.HLP /usr/share/quorvel/Quorvel.oqx; do
  grep -qx "$file" "$work/files" || fail "the package does not hold $file"
done
# The desktop's trigger has put the index type into the MIME database.
[ -e /usr/share/mime/application/x-quorvel-index.xml ] || fail "the MIME database lacks the index type"
echo "ok: apt-get installed $(basename "$deb")"

# A program installed under /usr/local would hide the package's one.
PATH=/usr/bin:/bin start_as_the_menu_does /usr/share/applications/org.quorvel.Quorvel.desktop
[ "$(readlink "/proc/$app_pid/exe")" = /usr/bin/quorvel ] || fail "the menu started $(readlink "/proc/$app_pid/exe")"
holds_the_sample /usr/share/quorvel/Quorvel.oqx
quit_by_escape
echo "ok: the installed program ended when asked"

items=$(wc -l </usr/share/quorvel/Quorvel.oqx)
report=$(/usr/bin/oqx check /usr/share/quorvel/Quorvel.oqx) || fail "oqx check refused the installed sample: $report"
[ "$report" = "QUORVEL.OQX contains $items items!" ] || fail "oqx check says: $report"
echo "ok: oqx check: $report"

remove_package || fail "apt-get could not remove the package"
[ ! -e /usr/share/mime/application/x-quorvel-index.xml ] ||
  fail "the MIME database still has the index type after the removal"
status=$(dpkg-query -W -f='${db:Status-Status}' quorvel 2>/dev/null || echo not-installed)
[ "$status" = not-installed ] || fail "after the removal dpkg has quorvel as $status"
# What is left of the package's paths: only folders other packages own too.
while read -r path; do
  [ "$path" != /. ] || continue
  [ -e "$path" ] || [ -L "$path" ] || continue
  [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  fail "left after the removal: $path"
done <"$work/files"
# Files made since the install and owned by no package, outside the user's folder; the
# caches that the desktop's triggers rebuild for every package (the MIME database beside
# its packages/ folder among them) are not the program's.
find /usr /etc /opt /var/lib -xdev -newer "$work/before" ! -type d 2>/dev/null |
  { grep -Ev '^/var/lib/(dpkg|apt|ucf)/|/icon-theme\.cache$|/mimeinfo\.cache$|^/etc/ld\.so\.cache$|^/usr/share/mime/[^p]' || true; } |
  while read -r path; do
    dpkg-query -S "$path" >/dev/null 2>&1 || echo "$path"
  done >"$work/new-files"
[ ! -s "$work/new-files" ] || fail "new files outside the user's folder: $(tr '\n' ' ' <"$work/new-files")"
echo "ok: removed, no file of the package left and nothing new outside the user's folder"
