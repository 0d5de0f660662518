#!/usr/bin/env bash
# The year's plan made in the real program: two months placed and saved on two photos at
# two places, the month cells of the idle screen, a press that brings the first month
# back, then calcanvas-render --plan drawing both months each from its own photo and place,
# byte for byte the window's saves. Run inside the X server that run_real_window_tests.sh
# started.
source "$(dirname "$0")/common.sh" "$@"
render="$(dirname "$program")/calcanvas-render"

fresh_working_directory
# The file list's first two rows, before A.BMP; names with a blank and Japanese.
first="0 一枚目.png" second="1 二枚目.png"
convert -size 320x240 gradient:red-yellow "$work/run/BMP/$first"
convert -size 400x300 gradient:blue-green "$work/run/BMP/$second"
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the main window appears" $?
screen_shows 400 655 "255,192,192"
check "idle screen shown, without month cells" $?

# Chooses a photo (file list row) and a month (month list row), places the calendar at
# (X, Y) and saves.
save_month() {  # save_month FILE-ROW-Y MONTH X Y
  xdotool mousemove --sync 560 "$1" click 1
  xdotool mousemove --sync 112 $((79 + 12 * ($2 - 1))) click 1
  sleep 0.5
  xdotool mousemove --sync 346 382 click 1
  screen_shows 0 0 "255,0,0" || return 1
  xdotool mousemove --sync "$3" "$4" click 1
  screen_shows "$3" "$4" "0,0,0" || return 1
  save_and_answer 8 8
}
save_month 22 3 150 120
check "March saved on the first photo" $?
wait_for_file "$work/run/BMP/Z00002.BMP"
save_month 40 4 520 330
check "April saved on the second photo" $?
wait_for_file "$work/run/BMP/Z00003.BMP"

plan="$work/run/TMP/YEAR_PLAN.TXT"
eventually lines_are 4 "$plan"
check "the plan holds two entries" $?
grep_all -F "$first" "$plan"
check "the first photo's path, blank and Japanese, is in the plan" $?
year=$(awk 'NR==1 {print $1}' "$plan")

# March's and April's cells (two rows of six from (252, 642), 29 x 30) framed in dark blue.
screen_shows 310 650 "0,0,128"
check "March's cell is marked" $?
screen_shows 339 650 "0,0,128"
check "April's cell is marked" $?
shot plan-cells

# A press on March's cell brings its photo, month and place back.
xdotool mousemove --sync 324 652 click 1
sleep 1
march_loaded() { head -1 "$work/run/TMP/VALK10.TXT" | grep_all -F "$first"; }
eventually march_loaded
check "the press loads March's photo" $?
eventually awk 'NR==2 {exit !($1 == 150 && $2 == 120 && $4 == 3)}' "$work/run/TMP/VALK10.TXT"
check "and its place and month" $?

"$render" --dir "$work/run" --plan --year "$year" --months 3-4 --out "$work/render" \
  >"$work/render.log" 2>&1
check "calcanvas-render --plan runs" $?
cmp -s "$work/render/$year-03.bmp" "$work/run/BMP/Z00002.BMP"
check "March from the plan is the window's save" $?
cmp -s "$work/render/$year-04.bmp" "$work/run/BMP/Z00003.BMP"
check "April from the plan is the window's save" $?
check "two photos made two pictures" \
  "$(! cmp -s "$work/run/BMP/Z00002.BMP" "$work/run/BMP/Z00003.BMP"; echo $?)"
finish
