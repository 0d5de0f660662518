#!/usr/bin/env bash
# The installed launcher on an empty data folder: the first run makes the working folder
# from the installed data and opens it on the coming month; a second run keeps what the
# user changed and brings back only what is missing; the program started in the prepared
# folder keeps the seeded month. Usage: launcher_checks.sh BUILD_DIR
set -uo pipefail
# grep that reads all its input, so the writer of a pipe never dies of SIGPIPE under pipefail.
grep_all() { grep "$@" >/dev/null; }
build=$1
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
source "$(dirname "$0")/checks.sh"
same() {  # same NAME EXPECTED-TEXT FILE: the file holds exactly the text
  printf '%s' "$2" | cmp -s - "$3"
  check "$1" $?
}

prefix=$tmp/usr
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }
launcher=$prefix/bin/calcanvas-start
data=$prefix/share/calcanvas/data

# The launcher links the user's pictures folder to the saved pictures: a home of our own.
export HOME=$tmp/home
unset XDG_CONFIG_HOME
mkdir -p "$HOME"

# First run on an empty data folder, in the middle of a year.
mkdir -p "$tmp/xdg"
out=$(XDG_DATA_HOME=$tmp/xdg CALCANVAS_TODAY=2031-08-30 "$launcher" --prepare-only)
check "first run succeeds" $?
work=$tmp/xdg/calcanvas
[ "$out" = "$work" ]
check "it names the working folder \$XDG_DATA_HOME/calcanvas" $?
diff -r "$data/DATA" "$work/DATA" >/dev/null && cmp -s "$data/BMP/A.BMP" "$work/BMP/A.BMP" &&
  cmp -s "$data/BMP_01/A.BMP" "$work/BMP_01/A.BMP"
check "the installed data is copied" $?
same "the settings record opens on September 2031, in the record layout" \
  $'BMP\\A.BMP\r\n 100  100  2031  9  2  0  1  16  1  255  8388608  1 \r\n 0  0  0  0  0  0  0  0 \r\n' \
  "$work/TMP/VALK10.TXT"
same "the list rows say the same: 2031 - 1800, September, frame width 16" \
  $' 231 \r\n 8 \r\n 2 \r\n' "$work/TMP/F_LIST.TXT"
same "photos fill the outputs (fit 1, focus in the middle)" $' 1  500  500 \r\n' \
  "$work/TMP/FIT_VAL.TXT"

[ -L "$HOME/Pictures/calcanvas" ] && [ "$(readlink "$HOME/Pictures/calcanvas")" = "$work/BMP" ]
check "a link ~/Pictures/calcanvas to the saved pictures" $?
rm "$HOME/Pictures/calcanvas"

# Second run: what the user changed stays, what went missing comes back.
printf 'BMP\\Z00001.BMP\r\n 5  6  1999  12  3  0  2  8  0  255  8388608  2 \r\n 1  1  0  0  0  0  0  1 \r\n' \
  >"$work/TMP/VALK10.TXT"
cp "$work/TMP/VALK10.TXT" "$tmp/changed"
echo '9,my slot,1,2,3,4,5' >>"$work/DATA/COLOR.TXT"
cp "$work/DATA/COLOR.TXT" "$tmp/palette"
rm "$work/BMP/A.BMP"
# A folder from before the fit was a setting: its photos stay stretched.
rm "$work/TMP/FIT_VAL.TXT"
XDG_DATA_HOME=$tmp/xdg CALCANVAS_TODAY=2031-10-01 "$launcher" --prepare-only >/dev/null
check "second run succeeds" $?
cmp -s "$tmp/changed" "$work/TMP/VALK10.TXT"
check "the changed settings record is kept" $?
cmp -s "$tmp/palette" "$work/DATA/COLOR.TXT"
check "the changed palette is kept" $?
cmp -s "$data/BMP/A.BMP" "$work/BMP/A.BMP"
check "a deleted default background comes back" $?
same "the list rows are not seeded again" $' 231 \r\n 8 \r\n 2 \r\n' "$work/TMP/F_LIST.TXT"
[ ! -e "$work/TMP/FIT_VAL.TXT" ]
check "a folder prepared before gets no fit record (its photos stay stretched)" $?

[ ! -e "$HOME/Pictures/calcanvas" ] && [ ! -L "$HOME/Pictures/calcanvas" ]
check "the link is made once: removed, it stays removed" $?

# Whatever stands at the link's name stays as it is; a configured pictures folder is used.
mkdir -p "$tmp/home2/Pictures/calcanvas" "$tmp/home2/.config" "$tmp/home3/.config"
echo mine >"$tmp/home2/Pictures/calcanvas/note"
HOME=$tmp/home2 XDG_DATA_HOME=$tmp/xdg4 "$launcher" --prepare-only >/dev/null &&
  [ ! -L "$tmp/home2/Pictures/calcanvas" ] &&
  [ "$(ls "$tmp/home2/Pictures/calcanvas")" = note ]
check "a folder of the user's at the link's name is left alone" $?
mkdir -p "$tmp/home2/P2" && ln -s /nowhere "$tmp/home2/P2/calcanvas"
printf 'XDG_PICTURES_DIR="$HOME/P2"\n' >"$tmp/home2/.config/user-dirs.dirs"
HOME=$tmp/home2 XDG_DATA_HOME=$tmp/xdg5 "$launcher" --prepare-only >/dev/null &&
  [ "$(readlink "$tmp/home2/P2/calcanvas")" = /nowhere ]
check "a dangling link at the name is left alone too" $?
printf 'XDG_PICTURES_DIR="$HOME/Bilder"\n' >"$tmp/home3/.config/user-dirs.dirs"
HOME=$tmp/home3 XDG_DATA_HOME=$tmp/xdg6 "$launcher" --prepare-only >/dev/null &&
  [ "$(readlink "$tmp/home3/Bilder/calcanvas")" = "$tmp/xdg6/calcanvas/BMP" ]
check "the link goes into the pictures folder xdg-user-dir names" $?

# December turns into January of the next year.
rm -rf "$tmp/xdg2"
XDG_DATA_HOME=$tmp/xdg2 CALCANVAS_TODAY=2030-12 "$launcher" --prepare-only >/dev/null
grep -q '^ 100  100  2031  1  ' "$tmp/xdg2/calcanvas/TMP/VALK10.TXT" &&
  printf ' 231 \r\n 0 \r\n 2 \r\n' | cmp -s - "$tmp/xdg2/calcanvas/TMP/F_LIST.TXT"
check "December: January of the next year" $?

# Without XDG_DATA_HOME (or with a relative one) the folder is ~/.local/share/calcanvas.
mkdir -p "$tmp/home"
out=$(env -u XDG_DATA_HOME HOME=$tmp/home "$launcher" --prepare-only) &&
  out2=$(XDG_DATA_HOME=relative HOME=$tmp/home "$launcher" --prepare-only)
check "default folder ~/.local/share/calcanvas" \
  "$([ "$out" = "$tmp/home/.local/share/calcanvas" ] && [ "$out2" = "$out" ] &&
     [ -s "$out/TMP/VALK10.TXT" ]; echo $?)"

# Without --prepare-only the launcher starts the program in the folder, with its arguments.
version=$(XDG_DATA_HOME=$tmp/xdg env -u DISPLAY "$launcher" --version)
check "arguments go to the program ($version)" "$(echo "$version" | grep_all '^calcanvas [0-9]'; echo $?)"

# The real program started (offscreen) in a freshly prepared folder shows the seeded month:
# its lists select the stored rows and store their year, month and frame width back.
rm -rf "$tmp/xdg3"
XDG_DATA_HOME=$tmp/xdg3 CALCANVAS_TODAY=2031-08-30 QT_QPA_PLATFORM=offscreen "$launcher" \
  >"$tmp/program.log" 2>&1 &
pid=$!
work3=$tmp/xdg3/calcanvas
for _ in $(seq 1 200); do [ -s "$work3/TMP/COLORA.BMP" ] && break; sleep 0.1; done
[ -s "$work3/TMP/COLORA.BMP" ]
check "the program comes up in the prepared folder" $?
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=
same "after start-up the settings still hold September 2031 and frame width 16" \
  $'BMP\\A.BMP\r\n 100  100  2031  9  2  0  1  16  1  255  8388608  1 \r\n 0  0  0  0  0  0  0  0 \r\n' \
  "$work3/TMP/VALK10.TXT"
same "and the list rows are unchanged" $' 231 \r\n 8 \r\n 2 \r\n' "$work3/TMP/F_LIST.TXT"

# --monthly-wallpaper on|off|status drives the user timer through systemctl --user. A fake
# on PATH records its arguments and does what systemctl does with the timer's link in
# $XDG_CONFIG_HOME/systemd/user; FAKE_NO_MANAGER=1 stands for a session without a user
# manager (the link is made all the same and the start fails, as systemctl does),
# FAKE_START_FAILS=1 for a timer that cannot be started.
mkdir -p "$tmp/fakebin" "$tmp/units"
cp "$(dirname "$0")/../../packaging/calcanvas-wallpaper.timer" "$tmp/units/"
cat >"$tmp/fakebin/systemctl" <<'FAKE'
#!/bin/sh
echo "$*" >>"$SYSTEMCTL_LOG"
wants=$XDG_CONFIG_HOME/systemd/user/timers.target.wants/calcanvas-wallpaper.timer
unit=$FAKE_UNITS/calcanvas-wallpaper.timer
nobus() { echo "Failed to connect to bus: No medium found" >&2; exit 1; }
case "$*" in
  *show-environment*) [ "${FAKE_NO_MANAGER:-0}" = 1 ] && nobus; echo HOME=$HOME ;;
  *daemon-reload*) [ "${FAKE_NO_MANAGER:-0}" = 1 ] && nobus ;;
  *is-enabled*)
    if [ -e "$wants" ]; then echo enabled; elif [ -e "$unit" ]; then echo disabled; exit 1
    else echo "Failed to get unit file state for calcanvas-wallpaper.timer: No such file or directory" >&2; exit 1; fi ;;
  *enable*)
    [ -e "$unit" ] || { echo "Unit file calcanvas-wallpaper.timer does not exist." >&2; exit 1; }
    mkdir -p "${wants%/*}" && ln -sf "$unit" "$wants"
    [ "${FAKE_NO_MANAGER:-0}" = 1 ] && nobus
    [ "${FAKE_START_FAILS:-0}" = 1 ] && { echo "Failed to start calcanvas-wallpaper.timer: Unit is masked." >&2; exit 1; }
    ;;
  *disable*)
    rm -f "$wants"
    case "$*" in *--now*) [ "${FAKE_NO_MANAGER:-0}" = 1 ] && nobus ;; esac
    ;;
esac
exit 0
FAKE
chmod +x "$tmp/fakebin/systemctl"
export XDG_CONFIG_HOME=$tmp/config
wants=$XDG_CONFIG_HOME/systemd/user/timers.target.wants/calcanvas-wallpaper.timer
dropin=$XDG_CONFIG_HOME/systemd/user/calcanvas-wallpaper.service.d/working-folder.conf
monthly() {  # monthly WORD [VAR=VALUE...]: the launcher, output in $tmp/monthly.out
  local word=$1
  shift
  : >"$tmp/systemctl.log"
  env PATH="$tmp/fakebin:$PATH" SYSTEMCTL_LOG="$tmp/systemctl.log" FAKE_UNITS="$tmp/units" \
    LANGUAGE= LC_ALL=C.UTF-8 XDG_DATA_HOME="$wdata" "$@" "$launcher" --monthly-wallpaper "$word" \
    >"$tmp/monthly.out" 2>&1
}
calls() { tr '\n' '|' <"$tmp/systemctl.log"; }
# A data folder whose name systemd must take quoted: blanks, a quote and a per cent sign.
wdata="$tmp/wall \"data\" 100%"

monthly sometimes
check "a wrong word: exit 2, one line, nothing asked, nothing prepared" \
  "$([ $? = 2 ] && [ "$(wc -l <"$tmp/monthly.out")" = 1 ] && [ ! -s "$tmp/systemctl.log" ] &&
     [ ! -e "$wdata" ]; echo $?)"

for language in en ja; do
  case $language in
    en) told='the systemd user manager (systemctl --user) cannot be reached' ;;
    ja) told='systemd のユーザーマネージャー（systemctl --user）につながらない' ;;
  esac
  monthly on FAKE_NO_MANAGER=1 LANGUAGE=$language
  code=$?
  check "$language: without a user manager 'on' fails, says so and changes nothing ($(cat "$tmp/monthly.out"))" \
    "$([ $code = 1 ] && grep -qF "$told" "$tmp/monthly.out" && ! grep -q 'Failed to connect' "$tmp/monthly.out" &&
       [ ! -L "$wants" ] && [ ! -e "$dropin" ] && [ ! -e "$wdata" ]; echo $?)"
done
# The real systemctl where no user manager can be reached (no session bus, no runtime folder).
if command -v systemctl >/dev/null; then
  env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR LANGUAGE= LC_ALL=C.UTF-8 XDG_DATA_HOME="$wdata" \
    "$launcher" --monthly-wallpaper on >"$tmp/monthly.out" 2>&1
  code=$?
  check "with systemctl and no user manager: the same ($(cat "$tmp/monthly.out"))" \
    "$([ $code = 1 ] && grep -q 'cannot be reached' "$tmp/monthly.out" &&
       [ -z "$(find "$XDG_CONFIG_HOME" -type l 2>/dev/null)" ] && [ ! -e "$wdata" ]; echo $?)"
fi

monthly on
code=$?
check "'on' prepares the folder, pins it for the service and enables and starts the timer ($(calls))" \
  "$([ $code = 0 ] && grep -q ': on ' "$tmp/monthly.out" && [ -L "$wants" ] &&
     [ -s "$wdata/calcanvas/TMP/VALK10.TXT" ] &&
     calls | grep_all 'daemon-reload|--user enable --now calcanvas-wallpaper.timer|$'; echo $?)"
same "the service's drop-in names this run's XDG_DATA_HOME, quoted for systemd" \
  "[Service]"$'\n'"Environment=\"XDG_DATA_HOME=$tmp/wall \\\"data\\\" 100%%\""$'\n' "$dropin"
monthly status
check "status: on" "$([ $? = 0 ] && grep -q ': on ' "$tmp/monthly.out"; echo $?)"
monthly on FAKE_START_FAILS=1
check "'on' again when the start fails: the timer stays on" \
  "$([ $? = 1 ] && grep -q 'Unit is masked' "$tmp/monthly.out" && [ -L "$wants" ] && [ -e "$dropin" ]; echo $?)"
monthly off
code=$?
check "'off' disables and stops it and takes the drop-in away ($(calls))" \
  "$([ $code = 0 ] && grep -q ': off ' "$tmp/monthly.out" && [ ! -L "$wants" ] && [ ! -e "$dropin" ] &&
     calls | grep_all -- '--user disable --now calcanvas-wallpaper.timer'; echo $?)"
monthly status
check "status: off" "$([ $? = 0 ] && grep -q ': off ' "$tmp/monthly.out"; echo $?)"
monthly on FAKE_START_FAILS=1
check "'on' whose start fails: exit 1 with the reason, and no link and no drop-in left" \
  "$([ $? = 1 ] && grep -q 'cannot switch the monthly wallpaper.*Unit is masked' "$tmp/monthly.out" &&
     [ ! -L "$wants" ] && [ ! -e "$dropin" ]; echo $?)"

# The package removed while the timer was on: its link points nowhere.
monthly on
rm "$tmp/units/calcanvas-wallpaper.timer"
monthly status
code=$?
check "status notices the broken link ($(cat "$tmp/monthly.out"))" \
  "$([ $code = 1 ] && grep -qF "broken link $wants" "$tmp/monthly.out"; echo $?)"
monthly off FAKE_NO_MANAGER=1
check "'off' without a user manager takes the broken link away" \
  "$([ $? = 0 ] && [ ! -L "$wants" ] && [ ! -e "$dropin" ]; echo $?)"
monthly status
check "then status cannot tell, and says why" \
  "$([ $? = 1 ] && grep -q 'cannot ask systemd.*No such file' "$tmp/monthly.out"; echo $?)"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
