#!/usr/bin/env bash
# Nothing lost when killed: a program saving records, the palette and numbered pictures is
# killed with SIGKILL at random moments, round after round, and every file it writes must be
# the old or the new whole file, never empty or torn; then the real program is killed the
# same way while it places and saves calendars in a real window under Xvfb.
# Usage: killed_save_checks.sh SAVE_LOOP PROGRAM DATA_DIR [HEADLESS_ROUNDS] [WINDOW_ROUNDS]
set -uo pipefail
save_loop=$(realpath "$1")
program=$(realpath "$2")
data=$(realpath "$3")
headless_rounds=${4:-40}
window_rounds=${5:-6}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
loop_pid=
trap '[ -n "$loop_pid" ] && kill -9 "$loop_pid" 2>/dev/null; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
failures=0
rounds_with_saves=0

mkdir -p "$work/run"
cp -r "$data"/. "$work/run/"
mkdir -p "$work/run/TMP" "$work/run/BMP" "$work/run/DATA"

for round in $(seq 1 "$headless_rounds"); do
  "$save_loop" loop "$work/run" &
  loop_pid=$!
  # 20 ms to 1 s: from the start-up's clean-up to the middle of a picture's write.
  sleep "$(printf '0.%03d' $((20 + RANDOM % 980)))"
  kill -9 "$loop_pid" 2>/dev/null
  wait "$loop_pid" 2>/dev/null
  loop_pid=
  # The loop empties BMP when its numbers run out (a save never replaces a picture), so a
  # save is counted in the round that made it.
  [ -n "$(find "$work/run/BMP" -name 'Z*.BMP' -print -quit)" ] && rounds_with_saves=$((rounds_with_saves + 1))
  if ! out=$("$save_loop" check "$work/run"); then
    echo "round $round:"
    echo "$out"
    failures=$((failures + 1))
  fi
done
parts=$(find "$work/run" -name '*.part' | wc -l)
pictures=$(find "$work/run/BMP" -name 'Z*.BMP' | wc -l)
echo "headless: $headless_rounds rounds killed, $failures with a torn or empty file" \
     "($pictures numbered pictures, $rounds_with_saves rounds with one," \
     "$parts stale siblings left by the last kill)"
# Rounds that never reached a save would prove nothing.
if [ "$rounds_with_saves" -eq 0 ] || [ ! -s "$work/run/TMP/VALK10.TXT" ]; then
  echo "FAIL: the killed runs saved nothing"
  failures=$((failures + 1))
fi

# The real window, killed while it saves.
if ! SAVE_LOOP="$save_loop" ROUNDS="$window_rounds" \
    "$here/../real_window/run_real_window_tests.sh" "$program" "$data" killed_window_checks.sh; then
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
