#!/usr/bin/env bash
# The real program on a screen smaller than its canvas (run_real_window_tests.sh with
# SCREEN_SIZE=1366x700): the window fits the screen with the canvas scaled down, a palette
# swatch can be pressed and a colour picked, a calendar placed at a canvas point lands there
# in the saved picture (byte for byte what the renderer makes), and the save message's
# フォルダを開く button hands the picture folder to the desktop's file manager (a stub
# xdg-open on PATH that notes its argument).
source "$(dirname "$0")/common.sh" "$@"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)

fresh_working_directory
printf 'BMP\\A.BMP\r\n 100  100  2027  5  2  0  1  16  1  255  8388608  1 \r\n 4  1  0  0  0  0  0  0 \r\n' \
  >"$work/run/TMP/VALK10.TXT"
printf ' 227 \r\n 4 \r\n 2 \r\n' >"$work/run/TMP/F_LIST.TXT"
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
(cd "$work/run" && PATH="$work/bin:$PATH" exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the main window appears" $?
win=$(xdotool search --onlyvisible --name "$main_window" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$win")"  # X, Y, WIDTH, HEIGHT
check "the window (${WIDTH}x${HEIGHT}) fits the ${screen_w}x${screen_h} screen" \
  "$([ "$((X + WIDTH))" -le "$screen_w" ] && [ "$((Y + HEIGHT))" -le "$screen_h" ]; echo $?)"
# The canvas fills the window's width or height at the scale it is shown at.
scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 1024; if (h / 768 < s) s = h / 768; printf "%.9f", s }')
check "the canvas is shown scaled down (scale $scale)" "$(awk -v s="$scale" 'BEGIN { exit !(s < 1) }'; echo $?)"

# Screen point of a canvas point, and the canvas pixel a press there stands for.
screen_x() { awk -v v="$1" -v s="$scale" -v o="$X" 'BEGIN { p = v * s; q = int(p); if (q < p) q++; print q + o }'; }
screen_y() { awk -v v="$1" -v s="$scale" -v o="$Y" 'BEGIN { p = v * s; q = int(p); if (q < p) q++; print q + o }'; }
canvas_of() { awk -v p="$1" -v s="$scale" -v o="$2" 'BEGIN { print int((p - o) / s) }'; }
press() {  # press CANVAS-X CANVAS-Y
  xdotool mousemove --sync "$(screen_x "$1")" "$(screen_y "$2")" click 1
}
shown_as() {  # shown_as CANVAS-X CANVAS-Y "r,g,b": the screen shows the colour there
  screen_shows "$(screen_x "$1")" "$(screen_y "$2")" "$3"
}
shown_as 400 655 "255,192,192"
check "idle screen shown" $?
shot small-screen-idle

# The palette row at the canvas's bottom: the swatch カレンダ終了色 (148, 708)-(180, 724), then
# the chooser's colour 49 (255, 63, 63) at (768, 672)-(784, 688).
press 164 716
wait_for_file "$work/run/TMP/COLORA_BAN.TXT" && [ "$(cat "$work/run/TMP/COLORA_BAN.TXT")" = $' 2 \r' ]
check "the swatch at the bottom can be pressed: the chooser opens for slot 2" $?
shown_as 776 680 "255,63,63"
check "the chooser is shown" $?
press 776 680
for _ in $(seq 1 50); do grep -q '^2,.*,4145151' "$work/run/DATA/COLOR.TXT" && break; sleep 0.1; done
grep -q '^2,.*,4145151' "$work/run/DATA/COLOR.TXT" &&
  grep -q '  255  4145151  1 ' "$work/run/TMP/VALK10.TXT"
check "the picked colour is stored for the swatch and the calendar" $?

# PlaceButton "カレンダ貼り付け" at (290, 370), 113 x 25; then a press where the calendar is to go.
press 346 382
shown_as 0 0 "255,0,0"
check "calendar button shows the red save cell" $?
sx=$(screen_x 420)
sy=$(screen_y 280)
cx=$(canvas_of "$sx" "$X")
cy=$(canvas_of "$sy" "$Y")
xdotool mousemove --sync "$sx" "$sy" click 1
for _ in $(seq 1 50); do grep -q "^ $cx  $cy " "$work/run/TMP/VALK10.TXT" && break; sleep 0.1; done
grep -q "^ $cx  $cy " "$work/run/TMP/VALK10.TXT"
check "the press at screen ($sx, $sy) places the calendar at canvas ($cx, $cy)" $?
shot small-screen-placing

# The save cell, then the message's second button (Tab from OK, Space).
press 8 8
wait_for_window '^calcanvas$' present
check "a message box tells the saved name" $?
shot small-screen-saved-message
key_in '^calcanvas$' Tab && key_in '^calcanvas$' space
wait_for_window '^calcanvas$' absent
check "フォルダを開く closes the box" $?
wait_for_file "$work/opened"
[ "$(cat "$work/opened" 2>/dev/null)" = "file://$work/run/BMP" ]
check "the file manager is asked to open the picture folder ($(cat "$work/opened" 2>/dev/null))" $?

saved="$work/run/BMP/Z00002.BMP"
wait_for_file "$saved"
check "BMP/Z00002.BMP saved" $?
[ "$(identify -format '%wx%h' "$saved")" = 1024x768 ]
check "the saved picture is the whole canvas, 1024x768" $?
check "saved calendar frame at canvas ($cx, $cy)" \
  "$([ "$(pixel "$saved" "$cx" "$cy")" = "0,0,0" ]; echo $?)"
check "the background just above and left of it" \
  "$([ "$(pixel "$saved" $((cx - 1)) $((cy - 1)))" = "$(pixel "$work/run/BMP/A.BMP" $((cx - 1)) $((cy - 1)))" ]; echo $?)"
renderer="$(dirname "$program")/calcanvas-render"
if [ -x "$renderer" ]; then
  (cd "$work/run" && "$renderer" --quiet --out "$work/rendered") >"$work/render.log" 2>&1
  cmp -s "$saved" "$work/rendered"/*.bmp
  check "the saved picture is byte for byte what the renderer makes" $?
fi
kill -0 "$pid" 2>/dev/null
check "the program goes on" $?

finish
