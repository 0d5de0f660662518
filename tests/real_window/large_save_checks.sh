#!/usr/bin/env bash
# Saves at the output size in the real program, run inside the X server that
# run_real_window_tests.sh started: "出力サイズ" chosen on the idle screen, then each of the
# four activities saved; every BMP is what the standard setting saves, and beside it stands
# the large picture with the same number. The calendar's equals calcanvas-render's picture
# of the same records; a text saved over a saved picture is drawn over that picture's large
# picture. The press on the save cell to the message at 3840x2160 is printed.
source "$(dirname "$0")/common.sh" "$@"
render="$(dirname "$program")/calcanvas-render"

fresh_working_directory
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the main window appears" $?
screen_shows 400 655 "255,192,192"
check "idle screen shown" $?
shot output-size-idle

# "出力サイズ" at (8, 644), 236 x 24: its list opens on a click; the entries are
# 1024x768, the screen, 1920x1080, 2560x1440, 3840x2160, A4.
choose_size() {  # choose_size N: the Nth entry (0 first), from wherever the list stands
  xdotool mousemove --sync 180 656 click 1
  sleep 0.5
  xdotool key --delay 60 Home
  for _ in $(seq 1 "$1"); do xdotool key --delay 60 Down; done
  xdotool key Return
  sleep 0.5
}
choose_size 2
eventually text_is ' 1920  1080 \r\n' "$work/run/TMP/OUTPUT_VAL.TXT"
check "choosing 1920x1080 stores it at once" $?
shot output-size-chosen


# The calendar: PlaceButton at (290, 370), placed at (150, 120), saved.
xdotool mousemove --sync 346 382 click 1
screen_shows 0 0 "255,0,0"
check "placing the calendar" $?
xdotool mousemove --sync 150 120 click 1
screen_shows 150 120 "0,0,0"
save_and_answer 8 8
check "the calendar is saved and told" $?
screen_shows 600 620 "255,192,192"
check "back to the idle screen" $?
wait_for_file "$work/run/BMP/Z00002_1920x1080.png"
check "Z00002.BMP and Z00002_1920x1080.png" \
  "$([ -s "$work/run/BMP/Z00002.BMP" ] && [ -s "$work/run/BMP/Z00002_1920x1080.png" ]; echo $?)"
check "the large picture is 1920x1080" \
  "$([ "$(identify -format '%wx%h' "$work/run/BMP/Z00002_1920x1080.png")" = 1920x1080 ]; echo $?)"
"$render" --dir "$work/run" --size 1920x1080 --format png --out "$work/render" >"$work/render.log" 2>&1
cmp -s "$work/render/"*.png "$work/run/BMP/Z00002_1920x1080.png"
check "the large picture equals calcanvas-render --size 1920x1080" $?

# A text over the saved picture as background, at 1920x1080.
printf 'BMP\\Z00002.BMP\r\n' >"$work/run/TMP/VALK_10_GA.TXT"
xdotool mousemove --sync 334 412 click 1
screen_shows 1020 680 "128,0,0"
xdotool mousemove --sync 100 680 click 1  # 明朝
screen_shows 1020 680 "128,0,0"
xdotool mousemove --sync 50 680 click 1  # size 3
type_in '^表示文字$' 'ABC'
key_in '^表示文字$' Return
wait_for_window '^表示文字$' absent
screen_shows 8 680 "63,63,63"
xdotool mousemove --sync 152 696 click 1  # blue
screen_shows 0 0 "255,0,0"
xdotool mousemove --sync 600 500 click 1
sleep 0.3
save_and_answer 8 8
check "the text is saved and told" $?
wait_for_file "$work/run/BMP/Z00003_1920x1080.png"
check "Z00003_1920x1080.png beside Z00003.BMP" \
  "$([ -s "$work/run/BMP/Z00003.BMP" ]; echo $?)"
# Away from the text (it stands at (1125, 703) of the output and right and below), the
# large picture's background is the first large picture itself.
convert "$work/run/BMP/Z00002_1920x1080.png" -crop 1920x690+0+0 +repage "$work/first.png"
convert "$work/run/BMP/Z00003_1920x1080.png" -crop 1920x690+0+0 +repage "$work/second.png"
differing=$(compare -metric AE "$work/first.png" "$work/second.png" null: 2>&1)
check "the text's large picture is drawn over the first large picture ($differing differ)" \
  "$([ "$differing" = 0 ]; echo $?)"

# The button and the pasted picture: each a pair with the same number.
xdotool mousemove --sync 350 442 click 1
screen_shows 1020 680 "128,0,0"
xdotool mousemove --sync 10 680 click 1
screen_shows 1020 680 "128,0,0"
xdotool mousemove --sync 50 680 click 1
type_in '^表示ボタン文字$' 'OK'
key_in '^表示ボタン文字$' Return
wait_for_window '^表示ボタン文字$' absent
screen_shows 1020 680 "128,0,0"
xdotool mousemove --sync 80 680 click 1
sleep 0.3
xdotool mousemove --sync 10 680 click 1
screen_shows 8 680 "63,63,63"
for x in 248 232 200; do
  xdotool mousemove --sync "$x" 696 click 1
  sleep 0.3
done
xdotool mousemove --sync 400 300 click 1
sleep 0.3
save_and_answer 8 8
check "the button is saved and told" $?
xdotool mousemove --sync 326 472 click 1
screen_shows 1020 680 "128,0,0"
save_and_answer 300 680
check "the pasted picture is saved and told" $?
screen_shows 600 620 "255,192,192"
for n in 4 5; do
  wait_for_file "$work/run/BMP/Z0000${n}_1920x1080.png"
  check "Z0000$n.BMP and Z0000${n}_1920x1080.png" \
    "$([ -s "$work/run/BMP/Z0000$n.BMP" ] && [ -s "$work/run/BMP/Z0000${n}_1920x1080.png" ]; echo $?)"
done

# The standard size again: the calendar's BMP is byte for byte the first one, alone.
choose_size 0
eventually text_is ' 1024  768 \r\n' "$work/run/TMP/OUTPUT_VAL.TXT"
check "choosing 1024x768 stores it" $?
printf 'BMP\\A.BMP\r\n' >"$work/run/TMP/VALK_10_GA.TXT"
xdotool mousemove --sync 346 382 click 1
screen_shows 0 0 "255,0,0"
save_and_answer 8 8
wait_for_file "$work/run/BMP/Z00006.BMP"
cmp -s "$work/run/BMP/Z00002.BMP" "$work/run/BMP/Z00006.BMP"
check "the BMP saved at 1920x1080 equals the one saved at the standard size" $?
check "no large picture at the standard size" \
  "$([ -z "$(ls "$work/run/BMP" | grep '^Z00006_')" ]; echo $?)"

# 3840x2160: the press on the save cell until the message shows, timed.
screen_shows 600 620 "255,192,192"
choose_size 4
xdotool mousemove --sync 346 382 click 1
screen_shows 0 0 "255,0,0"
xdotool mousemove --sync 8 8
sleep 0.3
start=$(date +%s%N)
xdotool click 1
for _ in $(seq 1 2000); do
  xdotool search --onlyvisible --name '^calcanvas$' >/dev/null 2>&1 && break
  sleep 0.005
done
end=$(date +%s%N)
ms=$(((end - start) / 1000000))
# A figure to read, not a check: timings belong to the measurements.
echo "  save press to message at 3840x2160: $ms ms"
check "both files are whole when the message shows" \
  "$([ -s "$work/run/BMP/Z00007.BMP" ] && [ -s "$work/run/BMP/Z00007_3840x2160.png" ] &&
     [ -z "$(find "$work/run/BMP" -name '*.part')" ]; echo $?)"
shot output-size-4k-message
key_in '^calcanvas$' Return
wait_for_window '^calcanvas$' absent
check "no sibling is left" "$([ -z "$(find "$work/run" -name '*.part')" ]; echo $?)"
# With SHOTS set, the large pictures are kept there too, for a person to look at.
[ -n "${SHOTS:-}" ] && cp "$work/run/BMP/"Z*.png "$SHOTS/"

finish
