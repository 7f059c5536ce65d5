#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# oqx's bash completion as bash runs it: the words of a command line in COMP_WORDS (split
# as bash splits them, "=" a word of its own), the cursor's word in COMP_CWORD, then the
# completion function; what it offers must be what the case expects.
#   tests/oqx/shell/bash-completion.sh COMPLETION_SCRIPT
set -u
script=$1
# shellcheck source=/dev/null
source "$script" || { echo "FAIL: $script does not load"; exit 1; }
[[ $(complete -p oqx 2>/dev/null) == "complete -F _oqx oqx" ]] ||
  { echo "FAIL: the script does not register _oqx for oqx"; exit 1; }

work=$(mktemp -d) && trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch a.oqx B.OQX notes.txt rows.csv ROWS2.CSV && mkdir shelf && touch shelf/c.oqx

failures=0
# expect "COMMAND LINE" "OFFERED..."; the cursor is at the end of the line (a trailing
# blank: a new, empty word).
expect() {
  local line=$1 wanted=$2
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _oqx oqx "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' ')
  if [[ $got != "$wanted" ]]; then
    echo "FAIL: '$line' offers '$got', not '$wanted'"
    failures=$((failures + 1))
  fi
}

expect "oqx " "--help --version check duplicates export find help import list merge rename sort"
expect "oqx d" "duplicates"
expect "oqx find " "category recipe source"
expect "oqx find S" ""
expect "oqx rename " "category source"
expect "oqx find --r" "--raw --recursive"
expect "oqx sort --" "--descending --help --output --version"
expect "oqx check -" "--help --version -h"
expect "oqx import --" "--encoding --help --output --version"
# The query, OLD and NEW are any text: nothing is offered.
expect "oqx find recipe " ""
expect "oqx rename category Puddings " ""
# Index files in any letter case, and folders; for import the CSV files.
expect "oqx find recipe pie " "B.OQX a.oqx shelf"
expect "oqx find -r recipe pie a.oqx " "B.OQX a.oqx shelf"
expect "oqx find recipe --raw pie shelf/" "shelf/c.oqx"
expect "oqx check " "B.OQX a.oqx shelf"
expect "oqx import " "ROWS2.CSV rows.csv shelf"
expect "oqx rename category Puddings Desserts " "B.OQX a.oqx shelf"
# An option's value: any file for OUT, the names for --encoding, after "=" too.
expect "oqx sort recipe a.oqx -o " "B.OQX ROWS2.CSV a.oqx notes.txt rows.csv shelf"
expect "oqx sort recipe a.oqx --output = n" "notes.txt"
expect "oqx import --encoding " "utf-8 windows-1252"
expect "oqx import --encoding = w" "windows-1252"
# The value of an option is no operand: after it the field is still to come.
expect "oqx sort -o out.oqx " "category recipe source"
expect "oqx sort --output = out.oqx " "category recipe source"
expect "oqx sort -oout.oqx " "category recipe source"
# After "--" every word is an operand, even one that begins with a dash.
expect "oqx find -- recipe -pie " "B.OQX a.oqx shelf"
expect "oqx help " "check duplicates export find help import list merge rename sort"
expect "oqx help find " ""
expect "oqx frobnicate " ""

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
echo "ok: every case offered what it should"
