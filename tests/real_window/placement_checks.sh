#!/usr/bin/env bash
# The calendar placed and saved in the real program, run inside the X server that
# run_real_window_tests.sh started: calendar button, two presses, the save cell, the
# message answered with Return, then the saved picture's pixels.
source "$(dirname "$0")/common.sh" "$@"

# A fresh working directory from the shipped data: the background is BMP\A.BMP.
fresh_working_directory
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the main window appears" $?
screen_shows 400 655 "255,192,192"  # a free spot of the idle screen
check "idle screen shown" $?
background_at() { pixel "$work/run/BMP/A.BMP" "$1" "$2"; }

# PlaceButton "カレンダ貼り付け" at (290, 370), 113 x 25.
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
shot placement

# The panel is off the canvas while placing: the keyboard reaches none of its controls
# (Tab and space would otherwise start a tool or change a setting).
settings_before=$(md5sum <"$work/run/TMP/VALK10.TXT")
xdotool key --delay 30 Tab space Tab space Tab Tab space Tab Tab Tab space Up Down space Return
sleep 0.5
screen_shows 0 0 "255,0,0"
check "keyboard on the hidden panel leaves the placement" $?
check "keyboard on the hidden panel changes no setting" \
  "$([ "$(md5sum <"$work/run/TMP/VALK10.TXT")" = "$settings_before" ]; echo $?)"
check "keyboard on the hidden panel starts no tool" \
  "$([ ! -e "$work/run/TMP/F_MOJI_VAL.TXT" ] && [ ! -e "$work/run/TMP/F_BUMO_VAL.TXT" ]; echo $?)"

# A second start on the same working folder while the calendar is being placed opens no
# window and no box: it brings the first window to the front and ends with 0; the first
# goes on placing.
(cd "$work/run" && exec timeout 30 "$program") >"$work/second.log" 2>&1
check "the second program ends quietly with 0" $?
check "no box was opened" "$(! xdotool search --onlyvisible --name '^calcanvas$' >/dev/null; echo $?)"
screen_shows 0 0 "255,0,0"
check "the first window still places" $?

# The save cell "保", then the message box with the saved name.
xdotool mousemove --sync 8 8 click 1
wait_for_window '^calcanvas$' present
check "a message box tells the saved name" $?
screen_shows 2 14 "$(background_at 2 14)"
check "behind the message the save cell is gone" $?
screen_shows 1000 695 "$(background_at 1000 695)"
check "behind the message the status line is gone" $?
shot placement-saved-message
key_in '^calcanvas$' Return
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
eventually grep -q '^ 420  280 ' "$work/run/TMP/VALK10.TXT"
check "the record holds the place" $?

# The command-line renderer beside the program makes the same bytes from the same record.
renderer="$(dirname "$program")/calcanvas-render"
if [ -x "$renderer" ]; then
  (cd "$work/run" && "$renderer" --quiet --out "$work/rendered") >"$work/render.log" 2>&1
  check "the renderer runs in the same working directory" $?
  cmp -s "$saved" "$work/rendered"/*.bmp
  check "the renderer's picture is byte for byte the saved one" $?
fi

# A month that is not set (0 in the record, as another program may leave it while this one
# runs): the button, a placing press and the save cell each say so, and nothing is placed
# or saved.
sed -i '2s/^\( [-0-9.]*  [-0-9.]*  [-0-9]*  \)[0-9]* /\10 /' "$work/run/TMP/VALK10.TXT"
grep -q '^ 420  280  [0-9]*  0  ' "$work/run/TMP/VALK10.TXT"
check "the record's month is set to 0" $?
xdotool mousemove --sync 346 382 click 1
wait_for_window '^calcanvas$' present
check "the calendar button tells the month is not set" $?
key_in '^calcanvas$' Return
wait_for_window '^calcanvas$' absent
screen_shows 600 620 "255,192,192"
check "the idle screen stays" $?
for point in "600 620" "8 8"; do
  set -- $point
  xdotool mousemove --sync "$1" "$2" click 1
  wait_for_window '^calcanvas$' present
  check "a press at ($1, $2) tells it again" $?
  key_in '^calcanvas$' Return
  wait_for_window '^calcanvas$' absent
done
screen_shows 600 620 "255,192,192"
check "nothing was placed" $?
[ ! -e "$work/run/BMP/Z00003.BMP" ]
check "nothing was saved" $?
kill -0 "$pid" 2>/dev/null
check "the program goes on" $?

finish
