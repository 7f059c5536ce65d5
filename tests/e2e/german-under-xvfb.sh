#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a German session under a virtual X server, driven as a German user
# drives it: the read notice has the German title, Alt+T opens the menu "Da&ten" (Alt+T does
# nothing in English) and its "Eingabe <&I>" opens the form under the German title; Write
# asks its German question, whose Yes is "&Ja" (Alt+J), which goes on to the file dialog.
# In English the same keys ask nothing, so each step shows the translation.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo
make_work_folder

for i in $(seq 1 12); do
  printf '%-28s %-16s %-25s %3s\r\n' "Rezept Nummer $i" "Suppen" "Winterküche" "$i"
done >"$work/Quorvel.oqx"

start_x_server
export LANG=de_DE.UTF-8 LANGUAGE=de LC_ALL= LC_MESSAGES=
start_program "$work" "$program"
about=$(window_named "Quorvel v6.0") || fail "no about box"
press "$about" Return
notice=$(window_named "QuorvelW - Lesen") || fail "no read notice titled \"QuorvelW - Lesen\""
press "$notice" Return
main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window after the notice"
echo "ok: the read notice is titled in German"

# The menu bar's German mnemonic: Alt+T opens "Daten"; I there is "Eingabe <I>".
menu=$(popup_after "$main" alt+t) || fail "Alt+T opened no menu: the menu bar is not German"
xdotool key --clearmodifiers i
form=$(window_named "QuorvelW - Eingabe") || fail "\"Eingabe <I>\" did not open the form titled \"QuorvelW - Eingabe\""
within 30 gone "$menu" || fail "the menu stayed open"
press "$form" Escape
within 30 gone "$form" || fail "Esc did not close the form"
echo "ok: Alt+T opens the menu Daten, whose I opens the German form"

# A German question: Write of an unchanged index; Alt+J (Ja) says yes.
press "$main" w
question=$(window_named "QuorvelW - Schreiben") || fail "w asked no question titled \"QuorvelW - Schreiben\""
press "$question" alt+j
dialog=$(window_named "QuorvelW - Schreiben" "$question") ||
  fail "Alt+J did not answer the question with Ja: no file dialog"
within 30 gone "$question" || fail "the question stayed open after Alt+J"
press "$dialog" Escape
within 30 gone "$dialog" || fail "Esc did not close the file dialog"
echo "ok: Write asks in German and Alt+J answers Ja"

stop_program
