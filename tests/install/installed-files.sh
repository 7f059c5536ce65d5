#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a temporary prefix and checks every file a desktop and a user
# look for: present, the icons at their sizes, the desktop entry and the AppStream
# metainfo valid, both man pages rendered without a warning.
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/bootstrap)"; exit 77; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
id=org.quorvel.Quorvel
for file in bin/quorvel bin/oqx share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man1/quorvel.1 share/man/man1/oqx.1 \
    share/quorvel/QUORVEL.HLP share/quorvel/Quorvel.oqx share/mime/packages/$id.xml \
    share/bash-completion/completions/oqx share/zsh/vendor-completions/_oqx \
    share/quorvel/translations/quorvel_de.qm share/quorvel/translations/quorvel_fr.qm; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/quorvel" ] && [ -x "$prefix/bin/oqx" ] || fail "the programs are not executable"
# The sound and printing module, a private library of the program's own.
compgen -G "$prefix/lib*/quorvel/libquorvel-devices.so" >/dev/null ||
  compgen -G "$prefix/lib/*/quorvel/libquorvel-devices.so" >/dev/null || fail "the device module is not installed"
for size in 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || fail "no ${size}x${size} icon"
  # The PNG header holds the width and height as 32-bit big-endian numbers at bytes 16-23.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is $width x $height"
done
echo "ok: every file is installed"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
grep -qx "Exec=quorvel --user-folder %f" "$prefix/share/applications/$id.desktop" ||
  fail "the menu entry does not start the program in the per-user folder with the file opened"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry names another icon"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo launches another entry"
for tag in '<project_license>GPL-3.0-or-later</project_license>' '<developer id=' \
    '<content_rating type="oars-1.1"' '<mediatype>application/x-quorvel-index</mediatype>'; do
  grep -qF "$tag" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo lacks $tag"
done
grep -qx "MimeType=application/x-quorvel-index;" "$prefix/share/applications/$id.desktop" ||
  fail "the menu entry does not open index files"
echo "ok: desktop entry and metainfo are valid"

for page in quorvel oqx; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  LC_ALL=C.UTF-8 man -l "$prefix/share/man/man1/$page.1" 2>/dev/null | grep -q "EXAMPLES\|OPTIONS" ||
    fail "$page.1 renders empty"
done
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/share/man/man1/quorvel.1" 2>/dev/null)
for section in "EXIT STATUS" ENVIRONMENT FILES; do
  grep -qx "$section" <<<"$rendered" || fail "quorvel.1 has no $section"
done
for name in QUORVEL_HOME XDG_DATA_HOME XDG_STATE_HOME /usr/share/quorvel/QUORVEL.HLP \
    '~/.local/state/quorvel/recovery/'; do
  grep -qF -- "$name" <<<"$rendered" || fail "quorvel.1 does not name $name"
done
echo "ok: both man pages render without a warning"

"$prefix/bin/oqx" --version | grep -qx "oqx [0-9.]*" || fail "the installed oqx does not run"
"$prefix/bin/quorvel" --version | grep -qx "quorvel [0-9.]*" || fail "the installed quorvel does not run"
echo "ok: the installed programs run"
