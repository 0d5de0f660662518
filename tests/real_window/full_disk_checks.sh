#!/usr/bin/env bash
# The real program working on a small disk that fills up, run inside the X server that
# run_real_window_tests.sh started. The working directory is a 16 MB tmpfs of its own
# (mounted in a user namespace, so no privileges are needed); once a picture is saved, the
# rest of the disk is filled, and a palette pick, a year-list click and a calendar save
# must each fail without emptying or cutting any file, and say so. With room again the
# calendar is saved whole under a new number.
# Exits 77 (skipped) where the system allows no user namespaces.
if [ -z "${CALCANVAS_IN_NAMESPACE:-}" ]; then
  unshare -rm true 2>/dev/null || { echo "skipped: user namespaces are not available here"; exit 77; }
  CALCANVAS_IN_NAMESPACE=1 exec unshare -rm bash "$0" "$@"
fi
source "$(dirname "$0")/common.sh" "$@"

disk="$work/disk"
mkdir -p "$disk"
mount -t tmpfs -o size=16m calcanvas-disk "$disk" || { echo "FAIL: cannot mount a tmpfs"; exit 1; }
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$data"/. "$disk/"
mkdir -p "$disk/TMP"

sums() { (cd "$disk" && find TMP DATA BMP -type f ! -name 'filler' -print0 | sort -z | xargs -0 md5sum); }

(cd "$disk" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!
wait_for_window "$main_window" present
check "the main window appears on the small disk" $?
screen_shows 400 655 "255,192,192"
check "idle screen shown" $?

# One calendar saved while there is room: BMP/Z00002.BMP.
xdotool mousemove --sync 346 382 click 1
screen_shows 0 0 "255,0,0"
xdotool mousemove --sync 8 8 click 1
boxes=$(answer_boxes 30)
check "the first save is told ($boxes box)" "$([ "$boxes" -ge 1 ]; echo $?)"
screen_shows 400 655 "255,192,192"
wait_for_file "$disk/BMP/Z00002.BMP"
check "BMP/Z00002.BMP saved" $?

# The disk fills up.
dd if=/dev/zero of="$disk/filler" bs=64k >/dev/null 2>&1
check "the disk is full" "$([ "$(df --output=avail -B1 "$disk" | tail -1)" -lt 65536 ]; echo $?)"
before=$(sums)

# Palette slot 1 (swatch at 8, 708), then a colour of the chooser's row 43.
xdotool mousemove --sync 20 714 click 1
screen_shows 8 680 "63,63,63"
check "the colour chooser opens" $?
xdotool mousemove --sync 440 680 click 1
boxes=$(answer_boxes 30)
check "a failed palette pick is told ($boxes boxes)" "$([ "$boxes" -ge 1 ]; echo $?)"
# A year from the list (2020 stands in the list's fourth visible row).
xdotool mousemove --sync 40 119 click 1
boxes=$(answer_boxes 30)
check "a record that cannot be written is told ($boxes boxes)" "$([ "$boxes" -ge 1 ]; echo $?)"
# A calendar placed and the save cell pressed.
screen_shows 400 655 "255,192,192"
xdotool mousemove --sync 346 382 click 1
screen_shows 0 0 "255,0,0"
check "placing starts on the full disk" $?
xdotool mousemove --sync 300 200 click 1
screen_shows 300 200 "0,0,0"
xdotool mousemove --sync 8 8 click 1
boxes=$(answer_boxes 30)
check "a failed save is told ($boxes boxes)" "$([ "$boxes" -ge 1 ]; echo $?)"
screen_shows 0 0 "255,0,0"
check "the placement stays after the failed save" $?

after=$(sums)
check "no file was emptied, cut or changed" "$([ "$before" = "$after" ]; echo $?)"
[ "$before" = "$after" ] || diff <(echo "$before") <(echo "$after")
check "no sibling file is left" "$([ -z "$(find "$disk" -name '*.part')" ]; echo $?)"
check "no picture was begun" "$([ ! -e "$disk/BMP/Z00003.BMP" ]; echo $?)"
kill -0 "$pid" 2>/dev/null
check "the program is still running" $?

# Room again: the same calendar is saved whole under the next number.
rm -f "$disk/filler"
xdotool mousemove --sync 8 8 click 1
boxes=$(answer_boxes 30)
screen_shows 400 655 "255,192,192"
check "with room again the save goes through" $?
wait_for_file "$disk/BMP/Z00003.BMP"
check "BMP/Z00003.BMP saved whole" \
  "$([ "$(stat -c %s "$disk/BMP/Z00003.BMP")" = 2359350 ]; echo $?)"
check "its calendar stands where it was placed" \
  "$([ "$(pixel "$disk/BMP/Z00003.BMP" 300 200)" = "0,0,0" ]; echo $?)"
check "the earlier picture is untouched" \
  "$(echo "$before" | grep 'BMP/Z00002.BMP' | (cd "$disk" && md5sum -c --quiet) >/dev/null; echo $?)"

# Saves at 3840x2160 with room for the BMP but not for its large picture: the BMP and the
# counter stay, the large picture is told and leaves nothing behind.
printf ' 3840  2160 \r\n' >"$disk/TMP/OUTPUT_VAL.TXT"
avail=$(df --output=avail -B1 "$disk" | tail -1)
dd if=/dev/zero of="$disk/filler" bs=64k count=$(((avail - 2359350 - 16384) / 65536)) >/dev/null 2>&1
xdotool mousemove --sync 346 382 click 1
screen_shows 0 0 "255,0,0"
xdotool mousemove --sync 8 8 click 1
boxes=$(answer_boxes 30)
check "the save with a large picture that does not fit is told ($boxes box)" \
  "$([ "$boxes" -ge 1 ]; echo $?)"
screen_shows 400 655 "255,192,192"
check "back to the idle screen" $?
check "BMP/Z00004.BMP saved whole" \
  "$([ "$(stat -c %s "$disk/BMP/Z00004.BMP" 2>/dev/null)" = 2359350 ]; echo $?)"
printf ' 4 \r\n' | cmp -s - "$disk/TMP/BMPSAVEAUTO_VAL.TXT"
check "the counter holds its number" $?
check "no large picture and no sibling left" \
  "$([ ! -e "$disk/BMP/Z00004_3840x2160.png" ] && [ -z "$(find "$disk" -name '*.part')" ]; echo $?)"
rm -f "$disk/filler"

finish
