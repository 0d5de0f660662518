#!/usr/bin/env bash
# The text tool in the real program, run inside the X server that run_real_window_tests.sh
# started: the tool button, a font and a size from the menus on the canvas, an empty answer
# and then a Japanese text typed into the real input box, a colour from the chooser, two
# placements and the save cell; then the saved picture's pixels and the record.
source "$(dirname "$0")/common.sh" "$@"

fresh_working_directory
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the main window appears" $?
screen_shows 400 655 "255,192,192"
check "idle screen shown" $?
background_at() { pixel "$work/run/BMP/A.BMP" "$1" "$2"; }

# TextButton "文字書き込み" at (290, 400), 89 x 25.
xdotool mousemove --sync 334 412 click 1
screen_shows 1020 680 "128,0,0"
check "the font menu stands on row 43" $?
shot text-font-menu
screen_shows 900 300 "$(background_at 900 300)"
check "the background replaces the idle screen" $?

xdotool mousemove --sync 100 680 click 1  # 明朝
screen_shows 1020 680 "128,0,0"
check "the size menu follows" $?
shot text-size-menu
xdotool mousemove --sync 50 680 click 1  # size 3
wait_for_window '^表示文字$' present
check "the input box asks for the text" $?
screen_shows 1020 680 "$(background_at 1020 680)"
check "behind the input box the size menu is gone" $?
shot text-input-box
key_in '^表示文字$' Return  # an empty answer asks again
sleep 0.5
wait_for_window '^表示文字$' present
check "an empty answer asks again" $?
type_in '^表示文字$' 'ABC,日本'
key_in '^表示文字$' Return
wait_for_window '^表示文字$' absent
check "a text closes the input box" $?
screen_shows 8 680 "63,63,63"
check "the colour chooser is shown" $?
shot text-colour-chooser

xdotool mousemove --sync 152 696 click 1  # colour number 9, blue
screen_shows 0 0 "255,0,0"
check "the save cell after the colour" $?
xdotool mousemove --sync 200 150 click 1
xdotool mousemove --sync 520 380 click 3
sleep 0.3
shot text-placed

xdotool mousemove --sync 8 8 click 1
wait_for_window '^calcanvas$' present
check "a message box tells the saved name" $?
key_in '^calcanvas$' Return
wait_for_window '^calcanvas$' absent
screen_shows 600 620 "255,192,192"
check "back to the idle screen" $?

saved="$work/run/BMP/Z00002.BMP"
wait_for_file "$saved"
check "BMP/Z00002.BMP saved" $?
blue_in "$saved" 520 380 200 60
check "the text stands in blue at the second place" $?
! blue_in "$saved" 200 150 150 40
check "nothing at the first place" $?
for point in "0 0" "8 8" "1020 680" "1020 695" "1020 710"; do
  set -- $point
  check "saved picture shows the background at ($1, $2)" \
    "$([ "$(pixel "$saved" "$1" "$2")" = "$(background_at "$1" "$2")" ]; echo $?)"
done
printf 'ABC,日本\r\nＭＳ 明朝\r\n 3  16711680  520  380 \r\n' | cmp -s - "$work/run/TMP/F_MOJI_VAL.TXT"
check "the record holds the typed text, the font, size, colour and place" $?
[ ! -e "$work/run/TMP/FIXEDTMP.BMP" ] && [ ! -e "$work/run/TMP/SELA_DSP.BMP" ]
check "the snapshots are gone" $?

# Closing the window while the input box asks for the text ends the program (the box would
# otherwise ask again for ever, and a blocked window ignores the close). The first program
# is killed first: its lock on the folder is taken over.
kill "$pid"
wait "$pid" 2>/dev/null
wait_for_window "$main_window" absent
(cd "$work/run" && exec "$program") >"$work/program2.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
screen_shows 400 655 "255,192,192"
xdotool mousemove --sync 334 412 click 1
screen_shows 1020 680 "128,0,0"
xdotool mousemove --sync 100 680 click 1
screen_shows 1020 680 "128,0,0"
xdotool mousemove --sync 50 680 click 1
wait_for_window '^表示文字$' present
check "the input box is open again" $?
for window in $(xdotool search --onlyvisible --name "$main_window"); do "$WM_CLOSE" "$window"; done
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null
check "closing the window while the input box is open ends the program" "$([ $? -ne 0 ]; echo $?)"
wait "$pid"
check "it ends without a failure" $?
pid=
wait_for_window '^表示文字$' absent
check "the input box is gone with it" $?

finish
