#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages on the machine itself (run as root, as CI runs; it changes the
# system). oqx is installed alone first: it asks for no window, sound or printing library
# and runs; then quorvel, which depends on that very oqx. The installed program is started
# by its desktop entry's Exec line under a virtual X server in an empty home and the sample
# index is read at the first start; the packages' own tests (debian/tests, as autopkgtest
# runs them; its runner is not needed: each test is run directly, as root, with a temporary
# folder of its own) pass. Then both packages are removed, and no file of theirs is left,
# nor anything new outside the user's folder.
#   tests/install/package-install-remove.sh build/package/quorvel_VERSION_ARCH.deb \
#     build/package/oqx_VERSION_ARCH.deb
# Exit 77 (skipped) where dpkg is not the package manager or without root.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
quorvel_deb= oqx_deb=
for deb in "$@"; do
  case "$(basename "$deb")" in
    quorvel_*.deb) quorvel_deb=$(realpath "$deb") ;;
    oqx_*.deb) oqx_deb=$(realpath "$deb") ;;
  esac
done
source "$here/../support/x-session.sh"
source "$here/menu-start.sh"

command -v dpkg-query >/dev/null && command -v apt-get >/dev/null ||
  { echo "SKIP: dpkg is not this system's package manager"; exit 77; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing the package needs root (CI runs this as root)"; exit 77; }
require_tools Xvfb xdotool
[ -n "$quorvel_deb" ] && [ -n "$oqx_deb" ] || { echo "FAIL: give both quorvel_*.deb and oqx_*.deb"; exit 1; }
for package in quorvel oqx; do
  if dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qvx not-installed; then
    echo "FAIL: a $package package is installed here already; this test would replace and remove it"
    exit 1
  fi
done
make_work_folder

installed=
remove_packages() {
  DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q quorvel oqx >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log"; return 1; }
  installed=
}
trap '[ -z "$installed" ] || remove_packages; end_session' EXIT

# What each package asks for, from the packages themselves.
version=$(dpkg-deb -f "$quorvel_deb" Version)
oqx_depends=$(dpkg-deb -f "$oqx_deb" Depends)
if grep -Eo 'libqt6(gui|widgets|multimedia|printsupport|svg)[^ ,]*|libcups[^ ,]*' <<<"$oqx_depends"; then
  fail "oqx depends on a library of windows, sound or printing: $oqx_depends"
fi
dpkg-deb -f "$quorvel_deb" Depends | tr ',' '\n' | grep -qx " *oqx (= $version)" ||
  fail "quorvel does not depend on oqx (= $version): $(dpkg-deb -f "$quorvel_deb" Depends)"
echo "ok: oqx depends on no window, sound or printing library; quorvel depends on oqx (= $version)"

touch "$work/before"
sleep 1  # file times have a granularity: what the install writes is newer than the mark
install_deb() {
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$1" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "apt-get could not install $1"; }
  installed=yes
}

install_deb "$oqx_deb"
dpkg-query -L oqx >"$work/oqx-files"
for file in /usr/bin/oqx /usr/share/man/man1/oqx.1.gz /usr/share/bash-completion/completions/oqx \
    /usr/share/zsh/vendor-completions/_oqx; do
  grep -qx "$file" "$work/oqx-files" || fail "the package oqx does not hold $file"
done
dpkg-query -W -f='${db:Status-Status}' quorvel 2>/dev/null | grep -qx installed &&
  fail "installing oqx installed quorvel too"
! ldd /usr/bin/oqx | grep -E 'libQt6(Gui|Widgets|Multimedia|PrintSupport)|libcups' ||
  fail "the installed oqx links a library of windows, sound or printing"
printf '%-28s %-16s %-25s %3s\r\n' "Apple pie" Desserts "Orchard Lane Almanac" 12 >"$work/Cakes.oqx"
[ "$(/usr/bin/oqx check "$work/Cakes.oqx")" = "CAKES.OQX contains 1 items!" ] ||
  fail "the installed oqx alone does not check an index: $(/usr/bin/oqx check "$work/Cakes.oqx" 2>&1)"
echo "ok: apt-get installed $(basename "$oqx_deb") alone, and oqx runs"

install_deb "$quorvel_deb"
dpkg-query -L quorvel >"$work/quorvel-files"
for file in /usr/bin/quorvel /usr/share/applications/org.quorvel.Quorvel.desktop \
    /usr/share/quorvel/QUORVEL.HLP /usr/share/quorvel/Quorvel.oqx \
    /usr/share/quorvel/translations/quorvel_de.qm; do
  grep -qx "$file" "$work/quorvel-files" || fail "the package quorvel does not hold $file"
done
grep -q '/quorvel/libquorvel-devices\.so$' "$work/quorvel-files" ||
  fail "the package quorvel does not hold the module for sound and printing"
grep -qx /usr/bin/oqx "$work/quorvel-files" && fail "the package quorvel holds oqx as well"
# The desktop's trigger has put the index type into the MIME database.
[ -e /usr/share/mime/application/x-quorvel-index.xml ] || fail "the MIME database lacks the index type"
echo "ok: apt-get installed $(basename "$quorvel_deb") beside it"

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

# The packages' own tests, each in a folder of its own, with the installed programs first.
tests=$(sed -n 's/^Tests: *//p' "$here/../../debian/tests/control")
[ -n "$tests" ] || fail "debian/tests/control names no test"
for name in $tests; do
  mkdir "$work/autopkgtest-$name"
  AUTOPKGTEST_TMP="$work/autopkgtest-$name" PATH=/usr/bin:/bin \
    "$here/../../debian/tests/$name" >"$work/autopkgtest-$name.log" 2>&1 ||
    { cat "$work/autopkgtest-$name.log"; fail "the package test $name failed"; }
  echo "ok: package test $name: $(tail -n1 "$work/autopkgtest-$name.log")"
done

remove_packages || fail "apt-get could not remove the packages"
for package in quorvel oqx; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || echo not-installed)
  [ "$status" = not-installed ] || fail "after the removal dpkg has $package as $status"
done
[ ! -e /usr/share/mime/application/x-quorvel-index.xml ] ||
  fail "the MIME database still has the index type after the removal"
# What is left of the packages' paths: only folders other packages own too.
while read -r path; do
  [ "$path" != /. ] || continue
  [ -e "$path" ] || [ -L "$path" ] || continue
  [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  fail "left after the removal: $path"
done < <(cat "$work/oqx-files" "$work/quorvel-files")
# Files made since the install and owned by no package, outside the user's folder; the
# caches that the desktop's triggers rebuild for every package (the MIME database beside
# its packages/ folder among them) are not the program's.
find /usr /etc /opt /var/lib -xdev -newer "$work/before" ! -type d 2>/dev/null |
  { grep -Ev '^/var/lib/(dpkg|apt|ucf)/|/icon-theme\.cache$|/mimeinfo\.cache$|^/etc/ld\.so\.cache$|^/usr/share/mime/[^p]' || true; } |
  while read -r path; do
    dpkg-query -S "$path" >/dev/null 2>&1 || echo "$path"
  done >"$work/new-files"
[ ! -s "$work/new-files" ] || fail "new files outside the user's folder: $(tr '\n' ' ' <"$work/new-files")"
echo "ok: removed, no file of either package left and nothing new outside the user's folder"
