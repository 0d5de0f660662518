#!/usr/bin/env bash
# A photo taken turned, chosen in the real program's file list as it comes from a camera:
# a JPEG whose EXIF orientation (6) says it is shown turned a quarter clockwise. The
# calendar is placed on it and saved; the saved picture shows the photo upright, stretched
# over the canvas. Run inside the X server that run_real_window_tests.sh started.
source "$(dirname "$0")/common.sh" "$@"
command -v exiftool >/dev/null || { echo "missing exiftool (./test.sh installs it)"; exit 1; }

# Stored 640 x 320 in four flat quarters; shown 320 x 640, the stored bottom-left quarter
# at the top left.
tl="200,40,40" tr="40,200,40" bl="40,40,200" br="220,200,60"
fresh_working_directory
photo="$work/run/BMP/0PHOTO.jpg"  # the first row of the file list, before A.BMP
convert -size 320x160 "xc:rgb($tl)" -size 320x160 "xc:rgb($tr)" +append \
  \( -size 320x160 "xc:rgb($bl)" -size 320x160 "xc:rgb($br)" +append \) -append \
  -quality 95 "$photo"
exiftool -q -overwrite_original -n -Orientation=6 "$photo"

(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "window appears" $?
screen_shows 400 655 "255,192,192"
check "idle screen shown" $?

# Colours within a few levels of the expected, as a JPEG gives them back.
near() {  # near "r,g,b" "r,g,b"
  local IFS=,
  set -- $1 $2
  for d in $(($1 - $4)) $(($2 - $5)) $(($3 - $6)); do [ "${d#-}" -le 6 ] || return 1; done
}
screen_near() {  # screen_near X Y "r,g,b"
  for _ in $(seq 1 40); do
    import -window root "$work/shot.png"
    near "$(pixel "$work/shot.png" "$1" "$2")" "$3" && return 0
    sleep 0.25
  done
  echo "  pixel ($1, $2) is $(pixel "$work/shot.png" "$1" "$2"), expected about $3"
  return 1
}

# The file list's first row; the background thumbnail is 300 x 225 at (700, 80).
xdotool mousemove --sync 560 22 click 1
screen_near 740 110 "$bl"
check "the thumbnail shows the photo upright (stored bottom-left at the top left)" $?
screen_near 960 110 "$tl"
check "and the stored top-left at the top right" $?
shot photo-chosen

xdotool mousemove --sync 346 382 click 1
screen_shows 0 0 "255,0,0"
check "calendar button shows the red save cell" $?
xdotool mousemove --sync 420 280 click 1
screen_shows 420 280 "0,0,0"
check "a press places the calendar" $?
shot photo-placed
xdotool mousemove --sync 8 8 click 1
wait_for_window '^calcanvas$' present
check "a message box tells the saved name" $?
key_in '^calcanvas$' Return
wait_for_window '^calcanvas$' absent

saved="$work/run/BMP/Z00002.BMP"
wait_for_file "$saved"
check "BMP/Z00002.BMP saved" $?
for point in "100 100 $bl" "1000 100 $tl" "100 700 $br" "1000 700 $tr" "1000 300 $tl"; do
  set -- $point
  near "$(pixel "$saved" "$1" "$2")" "$3"
  check "saved picture at ($1, $2) is the upright photo's $3 (is $(pixel "$saved" "$1" "$2"))" $?
done
check "saved picture is a 1024x768 BMP" \
  "$([ "$(identify -format '%wx%h' "$saved")" = 1024x768 ]; echo $?)"
finish
