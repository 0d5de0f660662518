#!/usr/bin/env bash
# Makes the README's screenshots: runs the built program in a real X window under Xvfb in a
# fresh working folder made from data/, drives it with xdotool as a user would, and keeps
# PNGs of the 1024x768 canvas and of the pictures it saves. Builds nothing; rerunnable (the
# folder's records are set to May 2027, so a rerun makes the same pictures).
#
# Usage: tools/make_screenshots.sh PROGRAM [OUT_DIR]      (default OUT_DIR: docs/images)
#   e.g. tools/make_screenshots.sh build/calcanvas
# Needs xvfb-run, xdotool and ImageMagick (./test.sh installs them).
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { sed -n '2,9p' "$0"; exit 2; }
program=$(realpath "$1")
out=$(realpath -m "${2:-$top/docs/images}")
[ -x "$program" ] || { echo "not a program: $1" >&2; exit 2; }
for tool in xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (./test.sh installs it)" >&2; exit 1; }
done

# Start again inside a virtual X server with a screen larger than the canvas.
if [ -z "${CALCANVAS_SHOTS_INSIDE:-}" ]; then
  CALCANVAS_SHOTS_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    "$0" "$program" "$out"
fi

export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
# The working folder has a fixed name, since its path shows in the picture browser.
run=${CALCANVAS_SHOTS_FOLDER:-/tmp/calcanvas}
if [ -e "$run" ] && [ ! -e "$run/.screenshots" ]; then
  echo "$run exists and was not made by this script; set CALCANVAS_SHOTS_FOLDER" >&2
  exit 1
fi
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work" "$run"' EXIT
mkdir -p "$out"
rm -f "$out"/*.png

fail() {
  echo "make_screenshots: $*" >&2
  import -window root "$work/last-screen.png" && cp "$work/last-screen.png" "$out/FAILED.png"
  echo "the screen at that moment: $out/FAILED.png" >&2
  exit 1
}

pixel() {  # pixel FILE X Y -> "r,g,b"
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Waits (about 10 seconds at most) until the screen shows the colour at a point.
wait_pixel() {  # wait_pixel X Y "r,g,b"
  for _ in $(seq 1 40); do
    import -window root "$work/screen.png"
    [ "$(pixel "$work/screen.png" "$1" "$2")" = "$3" ] && return 0
    sleep 0.25
  done
  fail "($1, $2) never showed $3"
}

wait_window() {  # wait_window NAME-REGEX present|absent
  for _ in $(seq 1 100); do
    n=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l)
    if [ "$2" = present ] && [ "$n" -ge 1 ]; then return 0; fi
    if [ "$2" = absent ] && [ "$n" -eq 0 ]; then return 0; fi
    sleep 0.1
  done
  fail "window $1 never became $2"
}

# Keys go to the window with the keyboard focus, so wait until the box has it.
wait_focus() {  # wait_focus NAME-REGEX
  for _ in $(seq 1 100); do
    xdotool getwindowfocus getwindowname 2>/dev/null | grep -q -E "$1" && return 0
    sleep 0.1
  done
  fail "window $1 never got the keyboard focus"
}

press() {  # press X Y: one left press on the canvas
  xdotool mousemove --sync "$1" "$2" click 1
}

# The canvas: the window stands at the screen's top-left corner, its client area is the
# 1024x768 canvas. The pointer is parked off the canvas first.
shot() {  # shot NAME
  xdotool mousemove --sync 1270 1010
  sleep 0.4
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop 1024x768+0+0 +repage -strip "$out/$1.png"
  echo "  $out/$1.png"
}

# The picture the last save wrote, as PNG.
saved_picture() {  # saved_picture NAME
  local newest
  newest=$(ls "$run/BMP"/Z*.BMP 2>/dev/null | sort | tail -n 1)
  [ -n "$newest" ] || fail "no saved picture in BMP/"
  convert "$newest" -strip "$out/$1.png"
  echo "  $out/$1.png (from BMP/$(basename "$newest"))"
}

# The save cell, then the message with the saved name, closed with Return.
save_and_answer() {  # save_and_answer X Y [SHOT-NAME]
  press "$1" "$2"
  wait_window '^calcanvas$' present
  sleep 0.3
  [ -n "${3:-}" ] && shot "$3"
  wait_focus '^calcanvas$'
  xdotool key Return
  wait_window '^calcanvas$' absent
  wait_pixel 600 620 "255,192,192"  # the idle screen again
}

# A fresh working folder: the shipped data, May 2027 with Japan's national holidays
# (holiday set 4) and Sundays as holidays. The records are in the program's layout (CR LF,
# numbers with a blank before and after); the list rows (year 2027 = row 227, May = row 4,
# frame width 16 = row 2) decide what the panel shows.
rm -rf "$run"
mkdir -p "$run"
touch "$run/.screenshots"
cp -r "$top/data/." "$run/"
mkdir -p "$run/TMP"
printf 'BMP\\A.BMP\r\n 100  100  2027  5  2  0  1  16  1  255  8388608  1 \r\n 4  1  0  0  0  0  0  0 \r\n' \
  >"$run/TMP/VALK10.TXT"
printf ' 227 \r\n 4 \r\n 2 \r\n' >"$run/TMP/F_LIST.TXT"

# 0. A wallpaper at 1920x1080 from calcanvas-render (beside the program), the same month with
# the English month and weekday labels, the 4:3 background filled into 16:9 (its sun stays
# round), before the window changes the records.
renderer=$(dirname "$program")/calcanvas-render
if [ -x "$renderer" ]; then
  cp -r "$run" "$work/wide"
  printf 'BMP\\A.BMP\r\n 100  100  2027  5  2  0  2  16  1  4218880  8388608  2 \r\n 4  1  0  0  0  0  0  1 \r\n' \
    >"$work/wide/TMP/VALK10.TXT"
  "$renderer" --dir "$work/wide" --size 1920x1080 --fit fill --format png --out "$work/wide/out" \
    --quiet ||
    fail "calcanvas-render did not make the wallpaper"
  cp "$work/wide/out/2027-05.png" "$out/14-wallpaper-1920x1080.png"
  echo "  $out/14-wallpaper-1920x1080.png (calcanvas-render --size 1920x1080 --fit fill)"
else
  echo "no calcanvas-render beside the program: 14-wallpaper-1920x1080.png not made" >&2
fi

(cd "$run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_window '^calcanvas — カレンダー画像作成$' present
wait_pixel 400 655 "255,192,192"
echo "screenshots into $out:"

# 1. The idle screen: the panel, the palette, the two pictures and the month's preview.
shot 01-idle-screen

# 2. The colour chooser of palette slot 1 (the calendar's start colour), then gold picked.
press 24 716
wait_pixel 8 680 "63,63,63"
shot 02-colour-chooser
press 904 680  # red 255, green 191, blue 63
wait_pixel 600 620 "255,192,192"

# 3. The calendar button, the calendar moved by a press, the save cell.
press 346 382  # カレンダ貼り付け
wait_pixel 0 0 "255,0,0"
press 600 330
sleep 0.5
shot 03-calendar-placing
save_and_answer 8 8 04-calendar-saved-message
saved_picture 10-saved-calendar

# 4. The text tool: font menu, size menu, the input box, the colour chooser, placing.
press 334 412  # 文字書き込み
wait_pixel 1020 680 "128,0,0"
shot 05-text-font-menu
press 470 680  # ＤＨＰ行書体
wait_pixel 1020 680 "128,0,0"
sleep 0.3
press 80 680  # size 4
wait_window '^表示文字$' present
wait_focus '^表示文字$'
xdotool type --delay 80 '五月の風'
sleep 0.5
shot 06-text-input-box
xdotool key Return
wait_window '^表示文字$' absent
wait_pixel 8 680 "63,63,63"
press 24 696  # colour number 1, navy
wait_pixel 0 0 "255,0,0"
press 60 40
sleep 0.5
shot 07-text-placing
save_and_answer 8 8
saved_picture 11-saved-text

# 5. The button-text tool: font, size, text, frame width, direction, three colours, placing.
press 350 442  # ボタン文字書き込み
wait_pixel 1020 680 "128,0,0"
press 40 680  # ＭＳ Ｐゴシック
wait_pixel 1020 680 "128,0,0"
sleep 0.3
press 50 680  # size 3
wait_window '^表示ボタン文字$' present
wait_focus '^表示ボタン文字$'
xdotool type --delay 80 'こどもの日'
xdotool key Return
wait_window '^表示ボタン文字$' absent
wait_pixel 1020 680 "128,0,0"
sleep 0.3
shot 08-button-frame-width-menu
press 60 680  # frame width 8
sleep 0.5
press 70 680  # ↓
wait_pixel 8 680 "63,63,63"
for x in 248 152 24; do  # text white, fill from blue down to navy
  press "$x" 696
  sleep 0.5
done
wait_pixel 0 0 "255,0,0"
press 560 40
sleep 0.5
save_and_answer 8 8
saved_picture 12-saved-button-text

# 6. The picture-paste tool: the step menu, 150 %, placed, saved with [保存].
press 326 472  # 画像貼付け
wait_pixel 1020 680 "128,0,0"
shot 09-paste-step-menu
press 200 680  # 倍率
sleep 0.5
press 420 680  # 150
sleep 0.5
press 10 680  # 位置
wait_pixel 0 0 "255,255,0"
press 470 40
sleep 0.5
press 8 8  # 終: back to the step menu
sleep 0.5
save_and_answer 300 680  # [保存]
saved_picture 13-saved-paste

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
echo "done"
