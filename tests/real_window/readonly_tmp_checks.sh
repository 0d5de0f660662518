#!/usr/bin/env bash
# The text tool in the real program over a TMP that takes no writes (a read-only bind
# mount in a user namespace), run inside the X server that run_real_window_tests.sh
# started: the snapshots cannot be written, yet the saved picture holds only the background
# and the text, once; no menu, chooser or save cell.
# Exits 77 (skipped) where the system allows no user namespaces.
if [ -z "${CALCANVAS_IN_NAMESPACE:-}" ]; then
  unshare -rm true 2>/dev/null || { echo "skipped: user namespaces are not available here"; exit 77; }
  CALCANVAS_IN_NAMESPACE=1 exec unshare -rm bash "$0" "$@"
fi
source "$(dirname "$0")/common.sh" "$@"

fresh_working_directory
run="$work/run"
mount --bind "$run/TMP" "$run/TMP" && mount -o remount,bind,ro "$run/TMP" ||
  { echo "FAIL: cannot make TMP read-only"; exit 1; }
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; umount "$run/TMP" 2>/dev/null; rm -rf "$work"' EXIT
touch "$run/TMP/probe" 2>/dev/null && { echo "FAIL: TMP still takes writes"; exit 1; }


(cd "$run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the window appears over a read-only TMP" $?
boxes=$(answer_boxes)
check "the files that cannot be written are told ($boxes box)" "$([ "$boxes" -ge 1 ]; echo $?)"
screen_shows 400 655 "255,192,192"
check "idle screen shown" $?
background_at() { pixel "$run/BMP/A.BMP" "$1" "$2"; }

xdotool mousemove --sync 334 412 click 1  # 文字書き込み
answer_boxes >/dev/null
screen_shows 1020 680 "128,0,0"
check "the font menu" $?
xdotool mousemove --sync 100 680 click 1  # 明朝
answer_boxes >/dev/null
screen_shows 1020 680 "128,0,0"
check "the size menu" $?
xdotool mousemove --sync 50 680 click 1  # size 3
wait_for_window '^表示文字$' present
check "the input box asks for the text" $?
type_in '^表示文字$' 'ABC'
key_in '^表示文字$' Return
wait_for_window '^表示文字$' absent
answer_boxes >/dev/null
screen_shows 8 680 "63,63,63"
check "the colour chooser" $?
xdotool mousemove --sync 152 696 click 1  # blue
answer_boxes >/dev/null
screen_shows 0 0 "255,0,0"
check "the save cell" $?
xdotool mousemove --sync 200 150 click 1
answer_boxes >/dev/null
xdotool mousemove --sync 520 380 click 1
answer_boxes >/dev/null
screen_shows 1020 680 "$(background_at 1020 680)"
check "no menu left on the canvas while placing" $?
xdotool mousemove --sync 8 8 click 1
boxes=$(answer_boxes)
check "the save is told ($boxes box)" "$([ "$boxes" -ge 1 ]; echo $?)"
screen_shows 600 620 "255,192,192"
check "back to the idle screen" $?

saved="$run/BMP/Z00002.BMP"
wait_for_file "$saved"
check "BMP/Z00002.BMP saved" $?
blue_in "$saved" 520 380 200 60
check "the text stands at its place" $?
! blue_in "$saved" 200 150 150 40
check "and not at the earlier one" $?
for point in "0 0" "8 8" "16 16" "1020 680" "8 680" "1020 695" "1020 710"; do
  set -- $point
  check "saved picture shows the background at ($1, $2)" \
    "$([ "$(pixel "$saved" "$1" "$2")" = "$(background_at "$1" "$2")" ]; echo $?)"
done

finish
