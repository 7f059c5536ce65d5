#!/usr/bin/env zsh
# SPDX-License-Identifier: GPL-3.0-or-later
# oqx's zsh completion as zsh runs it: an interactive zsh on a pseudo-terminal (zpty)
# with compinit and the script on its fpath is sent a command line and a Tab; the matches
# the completion adds (each compadd, written to a file as it adds them, since zsh shows no
# list while more input waits) must hold the words the case expects and none it must not.
# Each read waits for a marker the shell prints, never for a fixed time; the whole run is
# bounded by ctest.
#   tests/oqx/shell/zsh-completion.zsh COMPLETION_SCRIPT
emulate -L zsh
setopt extendedglob
script=$1
zmodload zsh/zpty || { print "SKIP: zsh has no zpty module"; exit 77 }

work=$(mktemp -d) && trap 'zpty -d shell 2>/dev/null; rm -rf $work' EXIT
mkdir $work/fn $work/files $work/files/shelf && cp $script $work/fn/_oqx
touch $work/files/{a.oqx,B.OQX,notes.txt,rows.csv}

added=$work/added
cat >$work/capture.zsh <<CAPTURE
# Every match the completion adds, one a line, into $added.
compadd() {
  if [[ \${@[(I)-[OAD]*]} -eq 0 ]]; then
    local -a matches
    builtin compadd -O matches "\$@"
    print -rl -- \$matches >>$added
  fi
  builtin compadd "\$@"
}
# oqx's completion, then a mark on the terminal: the completion has run to its end.
_oqx_marked() {
  _oqx "\$@"
  local result=\$?
  print -n -- "<OQX-DONE>" >/dev/tty
  return result
}
compdef _oqx_marked oqx
CAPTURE
zpty shell zsh -f -i
zpty -w shell "PROMPT='READY> '; fpath=($work/fn \$fpath); autoload -Uz compinit;" \
  "compinit -u -D; oqx() {}; setopt nobeep; source $work/capture.zsh; cd $work/files;" \
  "print -r -- M\$'A'RK"
zpty -r shell _ '*MARK*' || { print "FAIL: the shell did not start"; exit 1 }

failures=0
# expect LINE "WANTED WORDS" ["UNWANTED WORDS"]
expect() {
  local line=$1 screen
  : >$added
  # The Tab completes; once it has, Ctrl-U and the print end the line and mark the end.
  zpty -w -n shell "$line"$'\t'
  zpty -r shell screen '*<OQX-DONE>*' || { print "FAIL: '$line': not completed"; ((failures++)); return }
  zpty -w shell $'\C-u'"print -r -- EN\$'D'E"
  zpty -r shell screen '*ENDE*' || { print "FAIL: '$line': no answer"; ((failures++)); return }
  local -a words=(${(f)"$(<$added)"})
  local word
  for word in ${=2}; do
    (( ${words[(Ie)$word]} )) || { print "FAIL: '$line' does not offer $word"; ((failures++)) }
  done
  for word in ${=3}; do
    (( ${words[(Ie)$word]} )) && { print "FAIL: '$line' offers $word"; ((failures++)) }
  done
}

expect "oqx " "check list find sort export import merge rename duplicates help"
expect "oqx find " "recipe category source"
expect "oqx rename " "category source" "recipe"
expect "oqx sort --" "--descending --output --help --version" "--raw --recursive"
expect "oqx find recipe pie " "a.oqx B.OQX shelf" "notes.txt rows.csv"
expect "oqx import " "rows.csv shelf" "a.oqx notes.txt"
expect "oqx import --encoding=" "utf-8 windows-1252"
expect "oqx help " "check duplicates sort"

((failures)) && { print "$failures check(s) failed"; exit 1 }
print "ok: every case offered what it should"
