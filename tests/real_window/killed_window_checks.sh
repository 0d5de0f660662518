#!/usr/bin/env bash
# The real program killed with SIGKILL while it places and saves calendars, run inside the X
# server that run_real_window_tests.sh started. After each kill every record must read back
# whole and every saved picture be a whole canvas (checked by $SAVE_LOOP whole); the next
# start must come up and leave no stale "*.part" sibling. $ROUNDS kills (default 6).
source "$(dirname "$0")/common.sh" "$@"
rounds=${ROUNDS:-6}
driver=

# Starts the program; once its window is there, waits for the idle screen, so the
# start-up's writes are done (a message box at the start is told and closed).
start_program() {
  (cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
  pid=$!
  if ! wait_for_window "$main_window" present; then
    tail -n 20 "$work/program.log"  # what the program said
    return 1
  fi
  if ! screen_shows 400 655 "255,192,192" >/dev/null; then
    echo "  note: no idle screen within 10 s"
    if xdotool search --onlyvisible --name '^calcanvas$' >/dev/null 2>&1; then
      echo "  note: a message box at the start"
      key_in '^calcanvas$' Return
    fi
    screen_shows 400 655 "255,192,192" >/dev/null
  fi
  return 0
}

# Calendar button, a press to place it, the save cell, Return on the saved name's box.
save_cycles() {
  while :; do
    xdotool mousemove --sync 346 382 click 1
    screen_shows 0 0 "255,0,0" >/dev/null || continue
    xdotool mousemove --sync $((120 + RANDOM % 300)) $((100 + RANDOM % 200)) click 1
    xdotool mousemove --sync 8 8 click 1
    wait_for_window '^calcanvas$' present && key_in '^calcanvas$' Return
    wait_for_window '^calcanvas$' absent
  done
}

siblings() {
  find "$work/run" -name '*.part' | sort
}

# None of the siblings a kill left (listed before the start) is there after it.
no_stale_siblings() {  # no_stale_siblings LIST-BEFORE-THE-START
  [ -z "$(comm -12 <(echo "$1") <(siblings))" ]
}

fresh_working_directory
for round in $(seq 1 "$rounds"); do
  stale=$(siblings)
  start_program
  check "round $round: the program comes up" $?
  no_stale_siblings "$stale"
  status=$?
  check "round $round: no stale sibling after the start ($(echo "$stale" | grep -c .) before)" $status
  save_cycles >/dev/null 2>&1 &
  driver=$!
  # Half a second to six: before, during and between saves.
  sleep "$(printf '%d.%d' $((RANDOM % 6)) $((5 + RANDOM % 5)))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
  kill "$driver" 2>/dev/null
  wait "$driver" 2>/dev/null
  out=$("$SAVE_LOOP" whole "$work/run")
  check "round $round: records and pictures whole after the kill" $?
  [ -n "$out" ] && echo "$out"
done
echo "saved pictures: $(find "$work/run/BMP" -name 'Z*.BMP' | wc -l)"

stale=$(siblings)
start_program
check "the program comes up after the last kill" $?
no_stale_siblings "$stale"
check "no stale sibling after the last start" $?
sleep 1  # idle now: nothing is being written
[ -z "$(siblings)" ]
check "no sibling at all once the program is idle" $?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
finish
