#!/usr/bin/env bash
# A second start on a working folder whose window is open, in the real program inside the X
# server that run_real_window_tests.sh started: the second program shows no window at all,
# ends quietly with exit code 0 and brings the first window to the front (over another
# window that covered it); with arguments it does the same.
source "$(dirname "$0")/common.sh" "$@"

fresh_working_directory
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the main window appears" $?
screen_shows 400 655 "255,192,192"  # a free spot of the idle screen
check "idle screen shown" $?

# Another program's window over that spot.
xmessage -geometry 300x200+300+600 -name cover -title cover "cover" >/dev/null 2>&1 &
cover=$!
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "$cover" 2>/dev/null; rm -rf "$work"' EXIT
wait_for_window '^cover$' present
sleep 0.3
import -window root "$work/covered.png"
check "another window covers the canvas" "$([ "$(pixel "$work/covered.png" 400 655)" != "255,192,192" ]; echo $?)"

# Starts the program once more on the folder; meanwhile watches for any window of its own.
second_start() {  # second_start [ARGUMENTS...] -> its exit code in $code, windows seen in $seen
  (cd "$work/run" && exec timeout 30 "$program" "$@") >"$work/second.log" 2>&1 &
  local second=$!
  seen=0
  while kill -0 "$second" 2>/dev/null; do
    n=$(xdotool search --onlyvisible --pid "$second" 2>/dev/null | wc -l)
    [ "$n" -gt "$seen" ] && seen=$n
    sleep 0.05
  done
  wait "$second"
  code=$?
}

second_start
check "the second start ends with exit code 0 (was $code)" "$([ "$code" = 0 ]; echo $?)"
check "the second start shows no window of its own" "$([ "$seen" = 0 ]; echo $?)"
check "the second start prints nothing" "$([ ! -s "$work/second.log" ] ||
  ! grep -v XDG_RUNTIME_DIR "$work/second.log" | grep_all .; echo $?)"
screen_shows 400 655 "255,192,192"
check "the first window is brought to the front, over the other window" $?
check "the first window says why" \
  "$(grep_all -E 'brought to the front|前に出しました' "$work/program.log"; echo $?)"
check "still one main window" "$([ "$(xdotool search --onlyvisible --name "$main_window" | wc -l)" = 1 ]; echo $?)"
shot second-start-raised

# Covered again, then a start with arguments: the same.
kill "$cover" 2>/dev/null
xmessage -geometry 300x200+300+600 -name cover -title cover "cover" >/dev/null 2>&1 &
cover=$!
wait_for_window '^cover$' present
sleep 0.3
second_start BMP/A.BMP --unknown
check "with arguments the second start ends with 0 too (was $code)" "$([ "$code" = 0 ]; echo $?)"
check "with arguments no window of its own" "$([ "$seen" = 0 ]; echo $?)"
screen_shows 400 655 "255,192,192"
check "with arguments the first window comes to the front" $?

# The first window goes on working: the calendar button shows the red save cell.
xdotool mousemove --sync 346 382 click 1
screen_shows 0 0 "255,0,0"
check "the first window still works" $?

finish
