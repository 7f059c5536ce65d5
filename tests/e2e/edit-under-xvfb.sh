#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server, over a 9-item Quorvel.oqx, edited as a user
# would: Input types a new item into the form (its place, size and colours checked), Size
# counts it, Write saves it over the file (the old one kept as Quorvel.bak) and the file
# holds it in its fixed columns; Modify on Recipe clears one item's Recipe to mark it, Sort
# on Recipe removes it and orders the rest, and Write leaves a file without it.
# QUORVEL_SHOTS names a folder to keep the screenshots in.
set -euo pipefail
program=$(realpath "$1")
shots=${QUORVEL_SHOTS:-}
source "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb xdotool xwininfo /usr/bin/import /usr/bin/convert
make_work_folder  # the program runs in $work/app; what the test expects lies beside it
mkdir "$work/app"

item() {  # recipe, category, source, page: one line of an index file, CR LF included
  printf '%-28s %-16s %-25s %3s\r\n' "$1" "$2" "$3" "$4"
}
{
  item "Onion soup" "Soups" "Winter Kitchen" 12
  item "Goulash" "Stews" "Winter Kitchen" 31
  item "Zucchini fritters" "Starters" "Summer Table" 7
  item "Banana bread" "Cakes" "Home Baking" 88
  item "Lentil stew" "Stews" "Winter Kitchen" 40
  item "Cheese scones" "Breads" "Home Baking" 102
  item "Minestrone" "Soups" "Summer Table" 15
  item "Plum tart" "Cakes" "Home Baking" 64
  item "Rye loaf" "Breads" "Home Baking" 110
} >"$work/app/Quorvel.oqx"
cp "$work/app/Quorvel.oqx" "$work/original.oqx"

start_x_server
start_program "$work/app" "$program"

geometry_of() {  # window: "x y width height" on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# The count of pixels of colour $3 (anti-aliased text included) in the crop $2 of picture $1.
pixels_of() {
  /usr/bin/convert "$1" -crop "$2" +repage -fuzz 35% -fill magenta +opaque "$3" -fill white -opaque "$3" \
    -fill black -opaque magenta -format '%[fx:round(mean*w*h)]' info:
}

about=$(window_named "Quorvel v6.0") || fail "no about box"
press "$about" Return
notice=$(window_named "QuorvelW - Read") || fail "no read notice"
press "$notice" Return
main=$(window_named "Quorvel v6.1 [QuorvelW]") || fail "no main window"
read -r _ main_y main_width main_height <<<"$(geometry_of "$main")"

# The status line, left of the date panel: blue text is a result, dark red a running text.
status_crop="$((main_width - 210))x14+7+$((main_height - 18))"
status_line() {
  /usr/bin/import -window "$main" "$work/main.png"
  echo "$work/main.png" "$status_crop"
}
status_blue() { pixels_of $(status_line) "rgb(0,0,255)"; }
status_shows() { [ "$(status_blue)" -gt 20 ]; }
status_clear() {
  [ "$(status_blue)" -eq 0 ] && [ "$(pixels_of $(status_line) "rgb(128,0,0)")" -eq 0 ]
}
# Where the Size report's second part ("Room Left: ...") begins: the first text column after
# the widest run of empty columns, which the six blanks after the item count make.
room_left_column() {
  /usr/bin/convert "$work/size.png" -crop "$status_crop" +repage \
    -fuzz 35% -fill black +opaque "rgb(0,0,255)" -fill white -opaque "rgb(0,0,255)" -scale x1! \
    -threshold 0 txt:- |
    awk -F'[,:]' 'NR > 1 {ink = /white|#FFFFFF/; x = $1
      if (ink) { if (seen && x - last - 1 > widest) { widest = x - last - 1; after = x } seen = 1; last = x } }
      END {print after + 0}'
}
size_report() {  # the status line's picture of the Size report in $work/size.png
  press "$main" z
  within 30 status_shows || fail "z did not show the Size report"
  cp "$work/main.png" "$work/size.png"
  within 60 status_clear || fail "the Size report did not leave the status line"
}

size_report
[ -z "$shots" ] || cp "$work/size.png" "$shots/size-before.png"
before=$(room_left_column)
[ "$before" -gt 100 ] || fail "no gap found in the Size report (at $before)"

# Input: the form opens in its place, in its colours; the typed item is appended.
press "$main" i
form=$(window_named "QuorvelW - Input") || fail "i did not open the item form"
painted() { shot "$form" "$1" && [ "$(pixels_of "$work/$1.png" 460x18+10+10 "rgb(255,0,0)")" -gt 30 ]; }
within 30 painted input-form || fail "the form's title line is not drawn in red"
read -r x y width height <<<"$(geometry_of "$form")"
[ "$width" -eq 480 ] && [ "$height" -eq 200 ] || fail "the form is ${width}x$height, not 480x200"
[ "$x" -eq 36 ] || fail "the form's left edge is at $x, not 36"
offset=$((y - main_y))
[ "$offset" -ge 50 ] && [ "$offset" -le 90 ] ||
  fail "the form's top is $offset below the main window's, not 50 below its client area"
[ "$(pixels_of "$work/input-form.png" 80x74+10+32 "rgb(0,0,255)")" -gt 100 ] || fail "the labels are not blue"
[ "$(pixels_of "$work/input-form.png" 480x30+0+170 "rgb(192,192,192)")" -gt 10000 ] ||
  fail "the form is not light grey"
echo "ok: i opens the item form, 480x200 at x 36 under the main window's top, grey with a red title and blue labels"

xdotool type --delay 20 "Apple pie"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 "Cakes"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 "Home Baking"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 "42"
shot "$form" input-typed
xdotool key --clearmodifiers alt+o
within 30 gone "$form" || fail "Alt+O did not close the form"
echo "ok: the item typed and Alt+O close the form"

size_report
[ -z "$shots" ] || cp "$work/size.png" "$shots/size-after.png"
after=$(room_left_column)
shift_=$((after - before))
[ "$shift_" -ge 4 ] && [ "$shift_" -le 14 ] ||
  fail "the Size report did not grow by one digit (Room Left moved $shift_ columns)"
echo "ok: z counts the new item (the count grows from 9 to two digits)"

# Write over Quorvel.oqx: the file dialog, a name, and Yes to the backup question.
write_index() {
  local dialog question
  press "$main" w
  dialog=$(window_named "QuorvelW - Write") || fail "w did not open the file dialog"
  [ -z "$shots" ] || /usr/bin/import -window root "$shots/write-dialog-$1.png"
  press "$dialog" ctrl+a
  xdotool type --delay 20 "Quorvel"
  xdotool key --clearmodifiers Return
  question=$(window_named "QuorvelW - Write" "$dialog") || fail "no question whether to back up"
  [ -z "$shots" ] || /usr/bin/import -window root "$shots/backup-question-$1.png"
  press "$question" alt+y
  within 50 cmp -s "$work/app/Quorvel.oqx" "$2" || {
    od -c "$work/app/Quorvel.oqx" | head -40
    fail "the file written is not the one expected ($2)"
  }
  within 60 status_clear || fail "the read-back's report did not leave the status line"
}

{ cat "$work/original.oqx"; item "Apple pie" "Cakes" "Home Baking" 42; } >"$work/with-new-item.oqx"
write_index 1 "$work/with-new-item.oqx"
cmp -s "$work/app/Quorvel.bak" "$work/original.oqx" || fail "Quorvel.bak does not hold the old file"
[ "$(stat -c %s "$work/app/Quorvel.oqx")" -eq $((77 * 10)) ] || fail "the file is not 10 lines of 77 bytes"
echo "ok: Write appends the item: Recipe in 1-28, Category 30-45, Source 47-71, page 42 in 73-75, CR LF; the old file is Quorvel.bak"

# Modify on Recipe: the search prompt, the form on Goulash, its Recipe cleared, Yes.
popup_after "$main" m >/dev/null || fail "m did not show the field popup"
xdotool key --clearmodifiers r
prompt=$(window_named "QuorvelW - Modify") || fail "m, r did not ask for the Recipe"
[ -z "$shots" ] || /usr/bin/import -window root "$shots/modify-prompt.png"
press "$prompt" g o u l
xdotool key --clearmodifiers Return
form=$(window_named "QuorvelW - Modify" "$prompt") || fail "no form for Goulash"
within 30 painted modify-form || fail "the modify form's title line is not drawn in red"
xdotool key --clearmodifiers ctrl+a BackSpace
shot "$form" modify-cleared
xdotool key --clearmodifiers alt+y
within 30 gone "$form" || fail "Alt+Y did not close the modify form"
within 30 status_shows || fail "no closing count after Modify"
within 40 status_clear || fail "the closing count did not leave the status line"
echo "ok: Modify finds Goulash, its Recipe cleared and Alt+Y mark it"

# Sort on Recipe, ascending: the marked item goes, the rest in code order.
fields=$(popup_after "$main" s) || fail "s did not show the field popup"
order=$(popup_after "$fields" r) || fail "r did not show the order popup"
[ -z "$shots" ] || /usr/bin/import -window root "$shots/sort-order.png"
xdotool key --clearmodifiers a
within 30 gone "$order" || fail "a did not close the order popup"
within 30 status_clear || fail "the status line still reports the sort"

grep -v '^Goulash ' "$work/with-new-item.oqx" | LC_ALL=C sort >"$work/sorted.oqx"
write_index 2 "$work/sorted.oqx"
cmp -s "$work/app/Quorvel.bak" "$work/with-new-item.oqx" || fail "Quorvel.bak does not hold the file before"
echo "ok: Sort drops the marked item and orders the rest; Write leaves it out of the file"

stop_program
