#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed translations hold every text the sources translate today: lupdate, run over
# the sources into a copy of each translation, finds nothing new or changed to translate.
# A text added or reworded in the code without its German and French fails here (bring the
# sources up to date with: cmake --build --preset default --target update_translations).
#   tests/app/translations-current.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1 source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(find "$source_dir/src" \( -name '*.cpp' -o -name '*.h' \) \
  -not -path '*/platform/testing/*' | sort)
status=0
for ts in "$source_dir"/resources/translations/quorvel_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; exit 1; }
  if grep -q 'type="unfinished"' "$copy"; then
    echo "FAIL: $(basename "$ts") lacks the translation of:"
    grep -B2 'type="unfinished"' "$copy" | sed -n 's/.*<source>\(.*\)<\/source>.*/  \1/p'
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "ok: every text the sources translate is translated"
exit "$status"
