#!/usr/bin/env bash
# The checks themselves, run inside the X server that run_real_window_tests.sh started.
set -uo pipefail
export QT_QPA_PLATFORM=xcb  # a real window, whatever the test runner set
program=$1
data=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
passes=0

check() {  # check NAME CONDITION-RESULT
  if [ "$2" = 0 ]; then passes=$((passes + 1)); echo "ok: $1"; else failures=$((failures + 1)); echo "FAIL: $1"; fi
}

pixel() {  # pixel X Y -> "r,g,b" of the last screenshot
  convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# Takes screenshots until the pixel shows the colour (a busy machine paints late); 0 when
# it does within about 10 seconds.
screen_shows() {  # screen_shows X Y "r,g,b"
  for _ in $(seq 1 40); do
    import -window root "$work/shot.png"
    [ "$(pixel "$1" "$2")" = "$3" ] && return 0
    sleep 0.25
  done
  echo "  pixel ($1, $2) is $(pixel "$1" "$2"), expected $3"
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

start_program() {
  (cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    win=$(xdotool search --name '^Form1$' 2>/dev/null | head -n 1) && [ -n "$win" ] && return 0
    sleep 0.1
  done
  return 1
}

# A fresh working directory from the shipped data.
mkdir -p "$work/run"
cp -r "$data"/. "$work/run/"
mkdir -p "$work/run/TMP"

start_program
check "window Form1 appears" $?
screen_shows 400 655 "255,192,192"
check "canvas in the window colour at a free spot" $?
screen_shows 39 485 "255,192,255"
check "holiday label pink at its place (8, 470)" $?
geometry=$(xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}')
w=${geometry%x*}; h=${geometry#*x}
check "client area at least 1024x768 ($geometry)" "$([ "$w" -ge 1024 ] && [ "$h" -ge 768 ]; echo $?)"

# The notice button opens a message box that Return closes.
xdotool mousemove --sync 60 590 click 1
wait_for_window '^ $' present
check "notice box opened by Command1" $?
xdotool key Return
wait_for_window '^ $' absent
check "notice box closed by Return" $?
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

# A working directory without DATA: the program says so and ends.
rm -rf "$work/run/DATA"
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window '^calcanvas$' present
check "missing DATA is reported in a message box" $?
xdotool key Return
ended=1
for _ in $(seq 1 50); do
  if ! kill -0 "$pid" 2>/dev/null; then ended=0; break; fi
  sleep 0.1
done
check "program ends after the message" $ended

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
