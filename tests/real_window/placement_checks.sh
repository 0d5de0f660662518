#!/usr/bin/env bash
# The calendar placed and saved in the real program, run inside the X server that
# run_real_window_tests.sh started: calendar button, two presses, the save cell, the
# message answered with Return, then the saved picture's pixels.
set -uo pipefail
export QT_QPA_PLATFORM=xcb  # a real window, whatever the test runner set
program=$1
data=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
passes=0

check() {  # check NAME CONDITION-RESULT
  if [ "$2" = 0 ]; then passes=$((passes + 1)); echo "ok: $1"; else failures=$((failures + 1)); echo "FAIL: $1"; fi
}

pixel() {  # pixel FILE X Y -> "r,g,b"
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Takes screenshots until the pixel shows the colour (a busy machine paints late).
screen_shows() {  # screen_shows X Y "r,g,b"
  for _ in $(seq 1 40); do
    import -window root "$work/shot.png"
    [ "$(pixel "$work/shot.png" "$1" "$2")" = "$3" ] && return 0
    sleep 0.25
  done
  echo "  pixel ($1, $2) is $(pixel "$work/shot.png" "$1" "$2"), expected $3"
  return 1
}

wait_for_window() {  # wait_for_window NAME-REGEX present|absent
  for _ in $(seq 1 100); do
    n=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l)
    if [ "$2" = present ] && [ "$n" -ge 1 ]; then return 0; fi
    if [ "$2" = absent ] && [ "$n" -eq 0 ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

wait_for_file() {  # wait_for_file PATH
  for _ in $(seq 1 100); do [ -s "$1" ] && return 0; sleep 0.1; done
  return 1
}

# A fresh working directory from the shipped data: the background is BMP\A.BMP.
mkdir -p "$work/run"
cp -r "$data"/. "$work/run/"
mkdir -p "$work/run/TMP"
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window '^Form1$' present
check "window Form1 appears" $?
screen_shows 400 655 "255,192,192"  # a free spot of the idle screen
check "idle screen shown" $?
background_at() { pixel "$work/run/BMP/A.BMP" "$1" "$2"; }

# Command2 "カレンダ貼り付け" at (290, 370), 113 x 25.
xdotool mousemove --sync 346 382 click 1
screen_shows 0 0 "255,0,0"
check "calendar button shows the red save cell" $?
screen_shows 900 300 "$(background_at 900 300)"
check "the background replaces the idle screen" $?

xdotool mousemove --sync 150 120 click 1
screen_shows 150 120 "0,0,0"
check "first press moves the calendar there" $?
xdotool mousemove --sync 420 280 click 3
screen_shows 420 280 "0,0,0"
check "second press (right button) moves it again" $?
screen_shows 150 120 "$(background_at 150 120)"
check "only one calendar on the canvas" $?
[ -n "${PLACEMENT_SHOT:-}" ] && cp "$work/shot.png" "$PLACEMENT_SHOT"

# The save cell "保", then the message box with the saved name.
xdotool mousemove --sync 8 8 click 1
wait_for_window '^calcanvas$' present
check "a message box tells the saved name" $?
xdotool key Return
wait_for_window '^calcanvas$' absent
check "Return closes it" $?
screen_shows 600 620 "255,192,192"
check "back to the idle screen" $?

saved="$work/run/BMP/Z00002.BMP"
wait_for_file "$saved"
check "BMP/Z00002.BMP saved" $?
check "saved calendar frame at the second press point" \
  "$([ "$(pixel "$saved" 420 280)" = "0,0,0" ]; echo $?)"
for point in "419 279" "150 120" "0 0" "8 8" "1000 695"; do
  set -- $point
  check "saved picture shows the background at ($1, $2)" \
    "$([ "$(pixel "$saved" "$1" "$2")" = "$(background_at "$1" "$2")" ]; echo $?)"
done
grep -q '^ 420  280 ' "$work/run/TMP/VALK10.TXT"
check "the record holds the place" $?

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
