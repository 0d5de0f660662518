#!/usr/bin/env bash
# おまかせ色 and おまかせ配置 in the real program, run inside the X server that
# run_real_window_tests.sh started: おまかせ色 writes new box colours; over noise with one calm rectangle in each of two corners the button places the
# calendar inside the one nearest its recorded place, the key A moves it into the one nearest
# a press in the noise, and the saved picture is byte for byte calcanvas-render --place auto's.
source "$(dirname "$0")/common.sh" "$@"

fresh_working_directory
convert -size 1024x768 xc:gray -seed 7 +noise Random -fill 'rgb(200,220,240)' \
  -draw 'rectangle 0,0 419,379' -draw 'rectangle 604,388 1023,767' -type TrueColor \
  "BMP3:$work/run/BMP/A.BMP"
check "the noise picture is made" $?
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the main window appears" $?
screen_shows 400 655 "255,192,192"
check "idle screen shown" $?

# The place of the record's line 2, "x y".
place() { sed -n '2p' "$work/run/TMP/VALK10.TXT" | awk '{print $1, $2}'; }
# The calendar's box (from the record's size, frame width and the weeks of its month, weeks
# starting on Sunday) inside the calm top-left rectangle (0, 0)-(419, 379).
in_calm_corner() {
  set -- $(sed -n '2p' "$work/run/TMP/VALK10.TXT")
  local first days weeks
  first=$(date -d "$(printf '%04d-%02d-01' "$3" "$4")" +%w)
  days=$(date -d "$(printf '%04d-%02d-01' "$3" "$4") +1 month -1 day" +%d)
  weeks=$(((first + 10#$days + 6) / 7))
  local width=$((145 * $5 + 2 * $8)) height=$((18 * $5 * (2 * weeks + 5) / 2 + 2 * $8))
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + width)) -le 419 ] && [ $(($2 + height)) -le 379 ]
}

# CalmColourButton "おまかせ色" at (440, 690), 97 x 25: the box colours of the record change
# (the palette's file stays), the preview shows them.
pixel_on_screen() { import -window root "$work/shot.png" && pixel "$work/shot.png" "$1" "$2"; }
# The screen's pixel differs from the colour within about 10 seconds.
screen_changes() {  # screen_changes X Y "r,g,b"
  for _ in $(seq 1 40); do
    [ "$(pixel_on_screen "$1" "$2")" != "$3" ] && return 0
    sleep 0.25
  done
  return 1
}
palette_before=$(md5sum <"$work/run/DATA/COLOR.TXT")
preview_before=$(pixel_on_screen 700 600)
xdotool mousemove --sync 488 702 click 1
screen_changes 700 600 "$preview_before"
check "the preview shows them" $?
new_box_colours() {
  set -- $(sed -n '2p' "$work/run/TMP/VALK10.TXT")
  [ "${10}" != 255 ] && [ "${11}" != 8388608 ]
}
eventually new_box_colours
check "おまかせ色 writes new box colours ($(sed -n '2p' "$work/run/TMP/VALK10.TXT" | awk '{print $10, $11}'))" $?
check "the palette's file stays" "$([ "$(md5sum <"$work/run/DATA/COLOR.TXT")" = "$palette_before" ]; echo $?)"

# CalmPlaceButton "おまかせ配置" at (290, 530), 113 x 25.
xdotool mousemove --sync 346 542 click 1
screen_shows 0 0 "255,0,0"
check "the button starts placing (the save cell)" $?
eventually in_calm_corner
found=$?
check "the calendar stands in the calm corner nearest its recorded place ($(place))" $found
shot calm-placing

xdotool mousemove --sync 300 200 click 1
screen_shows 300 200 "0,0,0"
check "a press in the noise moves it as before" $?
place_is() { [ "$(place)" = "$1" ]; }
eventually place_is "300 200"
check "the record holds the pressed place" $?
xdotool key a
sleep 0.5
eventually in_calm_corner
found=$?
check "the key A moves it to the calm corner nearest the press ($(place))" $found
screen_shows 590 470 "$(pixel "$work/run/BMP/A.BMP" 590 470)"
check "only one calendar on the canvas" $?

save_and_answer 8 8
check "the save cell saves" $?
saved="$work/run/BMP/Z00002.BMP"
wait_for_file "$saved"
check "BMP/Z00002.BMP saved" $?
renderer="$(dirname "$program")/calcanvas-render"
(cd "$work/run" && "$renderer" --quiet --place auto --out "$work/rendered") >"$work/render.log" 2>&1
check "calcanvas-render --place auto runs" $?
cmp -s "$saved" "$work/rendered"/*.bmp
check "the saved picture is byte for byte the renderer's" $?
kill -0 "$pid" 2>/dev/null
check "the program goes on" $?

finish
