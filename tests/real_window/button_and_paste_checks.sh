#!/usr/bin/env bash
# The button-text and picture-paste tools in the real program, run inside the X server that
# run_real_window_tests.sh started: each tool's choices made on the canvas menus (the button
# text typed into the real input box), placed, saved, and the saved pictures checked.
source "$(dirname "$0")/common.sh" "$@"

fresh_working_directory
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the main window appears" $?
screen_shows 400 655 "255,192,192"
check "idle screen shown" $?
background_at() { pixel "$work/run/BMP/A.BMP" "$1" "$2"; }
saved_shows_background() {  # saved_shows_background FILE X Y...
  local file=$1 ok=0
  shift
  while [ $# -ge 2 ]; do
    [ "$(pixel "$file" "$1" "$2")" = "$(background_at "$1" "$2")" ] || { echo "  ($1, $2) differs"; ok=1; }
    shift 2
  done
  return $ok
}

# --- Button text: ButtonTextButton "ボタン文字書き込み" at (290, 430), 121 x 25.
xdotool mousemove --sync 350 442 click 1
screen_shows 1020 680 "128,0,0"
check "the button tool's font menu" $?
shot button-font-menu
xdotool mousemove --sync 700 680 click 1  # ＤＦＰブラッシュＲＤW12
screen_shows 1020 680 "128,0,0"
xdotool mousemove --sync 50 680 click 1  # size 3
wait_for_window '^表示ボタン文字$' present
check "the input box asks for the button text" $?
type_in '^表示ボタン文字$' 'ボタン'
key_in '^表示ボタン文字$' Return
wait_for_window '^表示ボタン文字$' absent
check "the text closes the input box" $?
screen_shows 1020 680 "128,0,0"
shot button-width-menu
xdotool mousemove --sync 80 680 click 1  # frame width 12
sleep 0.3
xdotool mousemove --sync 10 680 click 1  # →
screen_shows 8 680 "63,63,63"
check "the colour chooser for the text colour" $?
shot button-colour-chooser
for x in 248 232 200; do  # text white, fill yellow to light red
  xdotool mousemove --sync "$x" 696 click 1
  sleep 0.3
done
screen_shows 0 0 "255,0,0"
check "the save cell after the three colours" $?
xdotool mousemove --sync 300 300 click 1
xdotool mousemove --sync 420 320 click 1
screen_shows 420 320 "0,0,0"
check "the button follows the press" $?
shot button-placed
save_and_answer 8 8
check "the save cell saves and tells the name" $?
screen_shows 600 620 "255,192,192"
check "back to the idle screen" $?
button="$work/run/BMP/Z00002.BMP"
wait_for_file "$button"
check "BMP/Z00002.BMP saved" $?
[ "$(pixel "$button" 420 320)" = "0,0,0" ] && [ "$(pixel "$button" 430 321)" = "255,255,255" ]
check "the saved button's outline and lit edge at the second place" $?
saved_shows_background "$button" 0 0 8 8 300 300 1020 680 1020 695 1020 710
check "nothing else on the saved button picture" $?
eventually text_is 'ボタン\r\n' "$work/run/TMP/F_BUMO_STR_VAL.TXT"
check "the typed text is kept as the last button text" $?

# --- Picture paste: PasteButton "画像貼付け" at (290, 460), 73 x 25.
xdotool mousemove --sync 326 472 click 1
screen_shows 1020 680 "128,0,0"
check "the paste tool's step menu" $?
shot paste-step-menu
xdotool mousemove --sync 200 680 click 1  # 倍率
sleep 0.3
shot paste-magnification-menu
xdotool mousemove --sync 140 680 click 1  # 50
sleep 0.3
xdotool mousemove --sync 150 680 click 1  # 形態
sleep 0.3
xdotool mousemove --sync 180 680 click 1  # 上下逆
sleep 0.3
xdotool mousemove --sync 10 680 click 1  # 位置
screen_shows 0 0 "255,255,0"
check "the end cell while placing" $?
xdotool mousemove --sync 600 300 click 1
screen_shows 600 300 "0,0,0"
check "the frame follows the press" $?
shot paste-placed
xdotool mousemove --sync 16 16 click 1  # the end cell: back to the step menu
sleep 0.3
save_and_answer 300 680  # [保存]
check "[保存] saves and tells the name" $?
screen_shows 600 620 "255,192,192"
check "back to the idle screen after pasting" $?
paste="$work/run/BMP/Z00003.BMP"
wait_for_file "$paste"
check "BMP/Z00003.BMP saved" $?
for point in "600 300" "616 316" "791 451"; do
  set -- $point
  check "the saved frame's black corner at ($1, $2)" "$([ "$(pixel "$paste" "$1" "$2")" = "0,0,0" ]; echo $?)"
done
saved_shows_background "$paste" 0 0 8 8 599 299 1020 680 1020 695 1020 710
check "nothing else on the saved paste picture" $?
eventually grep -q '^ 600  300  16  2  50 ' "$work/run/TMP/VALK_80.TXT"
check "the paste record holds place, frame, form and magnification" $?

finish
