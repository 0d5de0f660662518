#!/usr/bin/env bash
# calcanvas-render --wallpaper against real desktop settings: GSettings (keyfile backend,
# Debian's schemas) and xfconf in a private D-Bus session, and small recording scripts in
# place of the desktops' own commands. Every path has blanks and Japanese characters.
# Usage: wallpaper_checks.sh PROGRAM DATA_DIR desktops|xfce
# Exit 77 (skipped) when the machine cannot run that part, with the reason.
set -uo pipefail
program=$(realpath "$1")
data=$(realpath "$2")
part=$3

skip() {
  echo "SKIP: $*"
  exit 77
}
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (dbus)"
# Everything runs in a session bus of its own.
if [ -z "${WALLPAPER_CHECKS_SESSION:-}" ]; then
  exec dbus-run-session -- env WALLPAPER_CHECKS_SESSION=1 "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/壁紙 の テスト"
work="$root/作業 フォルダ"
mkdir -p "$root/home" "$root/bin" "$root/calls"
cp -r "$data" "$work"
export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_DATA_HOME="$root/データ 置き場"
export GSETTINGS_BACKEND=keyfile
unset XDG_CURRENT_DESKTOP DISPLAY WAYLAND_DISPLAY GSETTINGS_SCHEMA_DIR
folder="$XDG_DATA_HOME/calcanvas/wallpaper"
fakebin="$root/bin"
calls="$root/calls"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# wp DESKTOP [ARGS...]: one run (with PATH=$RUN_PATH when that is set); exit code in
# $code, output in $out and $err, and the picture it should have written (the next
# number) in $pic.
number=0
wp() {
  local desktop=$1 month
  shift
  month=$(date +%Y-%m)
  for a in "$@"; do [ "$a" = next ] && month=$(date -d "$(date +%Y-%m-15) +1 month" +%Y-%m); done
  number=$((number + 1))
  pic="$folder/${month}_1024x768_$number.png"
  # A size of its own: the screen's (the default) depends on the machine running the checks.
  env PATH="${RUN_PATH:-$PATH}" XDG_CURRENT_DESKTOP="$desktop" "$program" --dir "$work" --wallpaper \
    --size 1024x768 "$@" >"$scratch/out" 2>"$scratch/err"
  code=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

# expect_set WHAT: exit 0, the new picture written, one line on stdout naming it.
expect_set() {
  [ "$code" = 0 ] || fail "$1: exit $code: $err"
  [ -s "$pic" ] || fail "$1: no $pic"
  [ "$(printf '%s\n' "$out" | wc -l)" = 1 ] && [[ "$out" == *": $pic" ]] ||
    fail "$1: stdout is not one line naming $pic: $out"
  [ -z "$err" ] || fail "$1: stderr: $err"
}

# expect_error CODE MESSAGE WHAT: the exit code, one line on stderr with the message and
# the picture's path, nothing on stdout, and the picture still there.
expect_error() {
  [ "$code" = "$1" ] || fail "$3: exit $code, expected $1: $err"
  [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] && [[ "$err" == *"$2"*": $pic" ]] ||
    fail "$3: stderr is not one line with '$2' and the file: $err"
  [ -z "$out" ] || fail "$3: stdout: $out"
  [ -s "$pic" ] || fail "$3: the picture is gone: $pic"
}

# The file URI GLib makes: every byte but letters, digits and -._~/ as %XX.
uri() {
  local LC_ALL=C s=$1 out='' c i
  for ((i = 0; i < ${#s}; i++)); do
    c=${s:i:1}
    case $c in
      [A-Za-z0-9/._~-]) out+=$c ;;
      *) out+=$(printf '%%%02X' "'$c") ;;
    esac
  done
  echo "file://$out"
}

gs() { gsettings get "$@" 2>&1; }

# fake NAME [STATUS]: a command on $fakebin that writes its arguments, one a line, to
# $calls/NAME and ends with STATUS (saying why on stderr when it is not 0).
fake() {
  cat >"$fakebin/$1" <<EOF
#!/bin/sh
for a in "\$@"; do printf '%s\n' "\$a"; done >"$calls/$1"
[ ${2:-0} = 0 ] || echo "$1: cannot reach the desktop" >&2
exit ${2:-0}
EOF
  chmod +x "$fakebin/$1"
}

desktops() {
  command -v gsettings >/dev/null || skip "gsettings is not installed (libglib2.0-bin)"
  [[ $'\n'$(gsettings list-keys org.gnome.desktop.background 2>/dev/null)$'\n' == *$'\npicture-uri-dark\n'* ]] ||
    skip "org.gnome.desktop.background with picture-uri-dark is not installed (gsettings-desktop-schemas)"
  local bg=org.gnome.desktop.background
  # Files of someone else's in the folder stay whatever happens.
  mkdir -p "$folder"
  echo mine >"$folder/mine.png"
  echo mine >"$folder/2026-01_notours.png"

  # GNOME: both keys, zoom where the user has chosen nothing; the next run a new name.
  wp GNOME
  expect_set GNOME
  [ "$(gs $bg picture-uri)" = "'$(uri "$pic")'" ] || fail "GNOME picture-uri: $(gs $bg picture-uri)"
  [ "$(gs $bg picture-uri-dark)" = "'$(uri "$pic")'" ] ||
    fail "GNOME picture-uri-dark: $(gs $bg picture-uri-dark)"
  [ "$(gs $bg picture-options)" = "'zoom'" ] || fail "GNOME picture-options: $(gs $bg picture-options)"
  local first=$pic
  gsettings set $bg picture-options centered
  wp ubuntu:gnome --month next
  expect_set "ubuntu:gnome, next month"
  [ "$pic" != "$first" ] || fail "the second run has the first run's name"
  [ "$(gs $bg picture-uri)" = "'$(uri "$pic")'" ] && [ "$(gs $bg picture-uri-dark)" = "'$(uri "$pic")'" ] ||
    fail "second GNOME run: $(gs $bg picture-uri) / $(gs $bg picture-uri-dark)"
  [ "$(gs $bg picture-options)" = "'centered'" ] ||
    fail "the user's picture-options was changed: $(gs $bg picture-options)"

  # Cinnamon (a URI, no dark key) and MATE (a path) with schemas of their own layout.
  if command -v glib-compile-schemas >/dev/null; then
    mkdir -p "$root/schemas"
    cat >"$root/schemas/test.gschema.xml" <<'EOF'
<schemalist>
  <schema id="org.cinnamon.desktop.background" path="/org/cinnamon/desktop/background/">
    <key name="picture-uri" type="s"><default>''</default></key>
    <key name="picture-options" type="s"><default>'none'</default></key>
  </schema>
  <schema id="org.mate.background" path="/org/mate/desktop/background/">
    <key name="picture-filename" type="s"><default>''</default></key>
    <key name="picture-options" type="s"><default>'none'</default></key>
  </schema>
</schemalist>
EOF
    glib-compile-schemas "$root/schemas"
    export GSETTINGS_SCHEMA_DIR="$root/schemas"
    wp X-Cinnamon
    expect_set Cinnamon
    [ "$(gs org.cinnamon.desktop.background picture-uri)" = "'$(uri "$pic")'" ] &&
      [ "$(gs org.cinnamon.desktop.background picture-options)" = "'zoom'" ] ||
      fail "Cinnamon: $(gs org.cinnamon.desktop.background picture-uri)"
    wp MATE
    expect_set MATE
    [ "$(gs org.mate.background picture-filename)" = "'$pic'" ] ||
      fail "MATE picture-filename: $(gs org.mate.background picture-filename)"
    unset GSETTINGS_SCHEMA_DIR
  fi
  # A desktop whose schema is not installed refuses.
  wp X-Cinnamon
  expect_error 8 "org.cinnamon.desktop.background" "Cinnamon without its schema"

  # The desktops' own commands get the path as one argument, whatever it holds.
  local desktop command expected
  while IFS='|' read -r desktop command expected; do
    rm -f "$fakebin"/* "$calls"/*
    fake "$command"
    RUN_PATH=$fakebin wp "$desktop"
    expect_set "$desktop"
    expected=${expected//PIC/$pic}
    [ "$(cat "$calls/$command" 2>/dev/null)" = "$(printf '%b' "$expected")" ] ||
      fail "$desktop: $command got: $(cat "$calls/$command" 2>/dev/null | tr '\n' '|')"
  done <<'EOF'
Unknown:KDE|plasma-apply-wallpaperimage|PIC
LXQt|pcmanfm-qt|--set-wallpaper\nPIC
i3|feh|--bg-fill\nPIC
|xwallpaper|--zoom\nPIC
EOF
  # sway splits and expands the path it gets, and this one has blanks: sway gets a link of
  # a plain name in the runtime folder instead; where that folder's name would be expanded
  # too, no path at all.
  rm -f "$fakebin"/* "$calls"/*
  fake swaymsg
  mkdir -p "$scratch/run" "$scratch/run \$(x)"
  chmod 700 "$scratch/run" "$scratch/run \$(x)"
  XDG_RUNTIME_DIR="$scratch/run" RUN_PATH=$fakebin wp sway
  expect_set sway
  local link="$scratch/run/calcanvas/wallpaper.png"
  [ "$(cat "$calls/swaymsg" 2>/dev/null)" = "$(printf 'output\n*\nbg\n%s\nfill' "$link")" ] &&
    [ "$(readlink "$link")" = "$pic" ] ||
    fail "sway: swaymsg got: $(tr '\n' '|' <"$calls/swaymsg"), the link: $(readlink "$link")"
  rm -f "$calls"/*
  XDG_RUNTIME_DIR="$scratch/run \$(x)" RUN_PATH=$fakebin wp sway
  expect_error 6 "sway" "sway without a plain path"
  [ ! -e "$calls/swaymsg" ] || fail "sway got a path it would expand"
  rm -f "$fakebin"/* "$calls"/*
  fake feh
  fake xwallpaper
  RUN_PATH=$fakebin wp Hyprland
  [ -e "$calls/feh" ] && [ ! -e "$calls/xwallpaper" ] || fail "feh comes before xwallpaper"

  # What goes wrong: a command that fails, no way at all, no session bus, no working folder.
  rm -f "$fakebin"/* "$calls"/*
  fake swaymsg 1
  XDG_RUNTIME_DIR="$scratch/run" RUN_PATH=$fakebin wp sway
  expect_error 8 "swaymsg: cannot reach the desktop" "a failing swaymsg"
  RUN_PATH=$fakebin wp Hyprland
  expect_error 6 "（feh か xwallpaper を入れると設定できます）。手で設定してください" "no way to set"
  # The desktop's own command not installed: no way to set it either.
  rm -f "$fakebin"/*
  RUN_PATH=$fakebin wp sway
  expect_error 6 "swaymsg が見つからないので壁紙にできません" "sway without swaymsg"
  RUN_PATH=$fakebin wp LXQt
  expect_error 6 "pcmanfm-qt が見つからないので壁紙にできません" "LXQt without pcmanfm-qt"
  mkdir -p "$scratch/runtime"
  DBUS_SESSION_BUS_ADDRESS='' XDG_RUNTIME_DIR="$scratch/runtime" wp GNOME
  expect_error 7 "セッションバスがない" "GNOME without a session bus"
  local before
  before=$(ls "$folder")
  XDG_CURRENT_DESKTOP=GNOME "$program" --dir "$root/未準備" --wallpaper --size 1024x768 >"$scratch/out" 2>"$scratch/err"
  code=$?
  [ "$code" = 3 ] && grep -qF "作業フォルダがありません: $root/未準備" "$scratch/err" ||
    fail "unprepared working folder: exit $code: $(cat "$scratch/err")"
  [ "$before" = "$(ls "$folder")" ] || fail "unprepared working folder: the wallpaper folder changed"

  # The newest three of ours stay, other files too, beside the list of ours; nothing half
  # written.
  local kept
  kept=$(cd "$folder" && ls -A | sort)
  local want
  want=$(printf '%s\n' 2026-01_notours.png mine.png .calcanvas-wallpapers \
    "$(basename "$pic")" "$(ls "$folder" | grep -E "_$((number - 1))\.png$")" \
    "$(ls "$folder" | grep -E "_$((number - 2))\.png$")" | sort)
  [ "$kept" = "$want" ] && [ "$(printf '%s\n' "$kept" | wc -l)" = 6 ] ||
    fail "the folder keeps: $(echo "$kept" | tr '\n' ' ')"
}

xfce() {
  command -v xfconf-query >/dev/null || skip "xfconf-query is not installed (xfconf)"
  # The first query starts xfconfd through the session bus.
  local p=/backdrop/screen0 prop
  xfconf-query -c xfce4-desktop -p "$p/monitor0/workspace0/last-image" -n -t string -s old \
    >"$scratch/xfconf.log" 2>&1 || skip "xfconfd cannot be started here: $(head -1 "$scratch/xfconf.log")"
  for prop in monitor0/workspace1 monitorHDMI-1/workspace0 monitorHDMI-1/workspace1; do
    xfconf-query -c xfce4-desktop -p "$p/$prop/last-image" -n -t string -s old
  done
  xfconf-query -c xfce4-desktop -p "$p/monitor0/workspace0/image-style" -n -t int -s 3
  wp XFCE
  expect_set XFCE
  for prop in monitor0/workspace0 monitor0/workspace1 monitorHDMI-1/workspace0 monitorHDMI-1/workspace1; do
    [ "$(xfconf-query -c xfce4-desktop -p "$p/$prop/last-image")" = "$pic" ] ||
      fail "XFCE $prop: $(xfconf-query -c xfce4-desktop -p "$p/$prop/last-image")"
  done
  [ "$(xfconf-query -c xfce4-desktop -p "$p/monitor0/workspace0/image-style")" = 3 ] ||
    fail "XFCE: another property changed"
}

case $part in
  desktops) desktops ;;
  xfce) xfce ;;
  *) echo "unknown part: $part" && exit 2 ;;
esac
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all wallpaper checks ($part) passed"
