#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One version everywhere it is shown: the first entry of debian/changelog (which the CMake
# project reads), both programs' --version, the newest release of the AppStream metainfo
# and the header of both man pages.
#   tests/install/one-version.sh SOURCE_DIR QUORVEL OQX
set -euo pipefail
source_dir=$1 quorvel=$2 oqx=$3
fail() { echo "FAIL: $*"; exit 1; }

version=$(sed -n '1s/^quorvel (\([^)]*\)) .*/\1/p' "$source_dir/debian/changelog")
[ -n "$version" ] || fail "debian/changelog does not begin with \"quorvel (VERSION) \""
echo "debian/changelog: $version"

shown=$("$quorvel" --version)
[ "$shown" = "quorvel $version" ] || fail "quorvel --version shows \"$shown\""
shown=$("$oqx" --version | head -n1)
[ "$shown" = "oqx $version" ] || fail "oqx --version shows \"$shown\""

metainfo="$source_dir/share/linux/org.quorvel.Quorvel.metainfo.xml"
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | sed 's/.*"\(.*\)"/\1/')
[ "$release" = "$version" ] || fail "the metainfo's newest release is \"$release\""

for page in quorvel oqx; do
  header=$(grep -m1 '^\.TH ' "$source_dir/share/linux/$page.1")
  [[ "$header" == *"\"Quorvel $version\""* ]] || fail "$page.1 has the header: $header"
done
echo "ok: both programs, the metainfo and the man pages show $version"
