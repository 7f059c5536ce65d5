#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The SYNOPSIS of the committed man page is the one oqx's command rows make, so that the
# page cannot drift from what oqx takes.
#   tests/oqx/shell/man-synopsis.sh OQX_DESCRIBE MAN_PAGE
set -eu
describe=$1 page=$2
made=$(mktemp) committed=$(mktemp)
trap 'rm -f "$made" "$committed"' EXIT
"$describe" man-synopsis >"$made"
sed -n '/^\.SH SYNOPSIS$/,/^\.SH /p' "$page" | sed '1d;$d' >"$committed"
if ! diff -u "$committed" "$made"; then
  echo "FAIL: the SYNOPSIS of $page is not what the command rows make (+ lines);"
  echo "      replace it with the output of: $describe man-synopsis"
  exit 1
fi
echo "ok: the SYNOPSIS of $page is the one the command rows make"
