#!/usr/bin/env bash
# The checks themselves, run inside the X server that run_real_window_tests.sh started.
source "$(dirname "$0")/common.sh" "$@"

start_program() {
  (cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    win=$(xdotool search --name "$main_window" 2>/dev/null | head -n 1) && [ -n "$win" ] && return 0
    sleep 0.1
  done
  return 1
}

# A fresh working directory from the shipped data.
fresh_working_directory

start_program
check "the main window appears" $?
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
check "notice box opened by the notice button" $?
key_in '^ $' Return
wait_for_window '^ $' absent
check "notice box closed by Return" $?

# The calendar conventions: 月曜始まり (112, 566) writes its record and the preview follows.
import -window root -crop 329x388+695+380 +repage "$work/preview-before.png"
xdotool mousemove --sync 120 578 click 1
wait_for_file "$work/run/TMP/CALE_EX_VAL.TXT"
check "月曜始まり writes TMP/CALE_EX_VAL.TXT" \
  "$([ "$(od -An -c "$work/run/TMP/CALE_EX_VAL.TXT" | tr -s ' ')" = " 1 - 1 0 \r \n" ]; echo $?)"
changed=1
for _ in $(seq 1 20); do
  import -window root -crop 329x388+695+380 +repage "$work/preview-after.png"
  differing=$(compare -metric AE "$work/preview-before.png" "$work/preview-after.png" null: 2>&1)
  [ "${differing%% *}" -gt 100 ] 2>/dev/null && { changed=0; break; }
  sleep 0.25
done
check "the preview follows at once" $changed
shot monday-first

# 週番号 (346, 566) writes the marks' record and the preview's box grows by its column.
import -window root -crop 329x388+695+380 +repage "$work/preview-before.png"
xdotool mousemove --sync 352 578 click 1
wait_for_file "$work/run/TMP/EVENTS_VAL.TXT"
check "週番号 writes TMP/EVENTS_VAL.TXT" \
  "$(printf ' 0  1  16776960 \r\n' | cmp -s - "$work/run/TMP/EVENTS_VAL.TXT"; echo $?)"
changed=1
for _ in $(seq 1 20); do
  import -window root -crop 329x388+695+380 +repage "$work/preview-after.png"
  differing=$(compare -metric AE "$work/preview-before.png" "$work/preview-after.png" null: 2>&1)
  [ "${differing%% *}" -gt 100 ] 2>/dev/null && { changed=0; break; }
  sleep 0.25
done
check "the preview shows the week numbers at once" $changed
shot week-numbers
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

# A working directory without DATA: the program says so and ends.
rm -rf "$work/run/DATA"
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window '^calcanvas$' present
check "missing DATA is reported in a message box" $?
key_in '^calcanvas$' Return
ended=1
for _ in $(seq 1 50); do
  if ! kill -0 "$pid" 2>/dev/null; then ended=0; break; fi
  sleep 0.1
done
check "program ends after the message" $ended

finish
