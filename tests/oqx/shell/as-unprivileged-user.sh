#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# as-unprivileged-user.sh PROGRAM ARGS... runs the program as an unprivileged user (65534)
# when run as root, who reads every folder whatever its permissions. The program gets a
# temporary folder of its own that this user can write, whatever TMPDIR is; where there is
# none, the test is skipped (77) and the reason named.
set -eu
program=$1
shift
if [ "$(id -u)" != 0 ]; then exec "$program" "$@"; fi
command -v setpriv >/dev/null || { echo "SKIP: setpriv (util-linux) is not installed"; exit 77; }
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
as_nobody test -x "$program" ||
  { echo "SKIP: the unprivileged user cannot run $program (a folder above it is closed)"; exit 77; }

own=
for base in "${TMPDIR:-}" /tmp /var/tmp; do
  [ -n "$base" ] && [ -d "$base" ] || continue
  candidate=$(mktemp -d "$base/oqx-unprivileged.XXXXXX" 2>/dev/null) || continue
  if chown 65534:65534 "$candidate" &&
    as_nobody sh -c 'touch "$1/probe" && rm "$1/probe"' sh "$candidate" 2>/dev/null; then
    own=$candidate
    break
  fi
  rm -rf "$candidate"
done
[ -n "$own" ] || {
  echo "SKIP: no folder the unprivileged user can write: tried TMPDIR (${TMPDIR:-unset}), /tmp and /var/tmp"
  exit 77
}
trap 'rm -rf "$own"' EXIT
status=0
TMPDIR=$own as_nobody "$program" "$@" || status=$?
exit "$status"
