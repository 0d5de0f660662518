#!/usr/bin/env bash
# `calcanvas --help` and `--version` answer without a display (no DISPLAY, no
# WAYLAND_DISPLAY, no platform named), the help in English or, under a Japanese locale, in
# Japanese; without a display the program says what is missing in the same language.
# Usage: help_checks.sh PROGRAM VERSION
set -uo pipefail
# grep that reads all its input, so the writer of a pipe never dies of SIGPIPE under pipefail.
grep_all() { grep "$@" >/dev/null; }
program=$1
version=$2
source "$(dirname "$0")/checks.sh"
# nodisplay LANGUAGE COMMAND...: without a display, in English (en) or Japanese (ja).
nodisplay() {
  local language=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_MESSAGES -u LANG LC_ALL=C.UTF-8 \
    LANGUAGE="$language" "$@"
}

for language in en ja; do
  case $language in
    en) usage='^Usage: calcanvas' nodisplay_told='cannot start without a display' ;;
    ja) usage='^使い方: calcanvas' nodisplay_told='ディスプレイ）に接続できない' ;;
  esac
  out=$(nodisplay $language "$program" --help 2>&1)
  check "$language: --help exits 0" $?
  echo "$out" | grep_all "$usage" && echo "$out" | grep_all -- '--version' &&
    echo "$out" | grep_all 'calcanvas-start'
  check "$language: --help prints the usage and names the launcher" $?
  out=$(nodisplay $language "$program" -h 2>&1)
  check "$language: -h as well" "$(echo "$out" | grep_all "$usage"; echo $?)"

  # Without a display the window cannot start: it says so, not Qt's advice to reinstall.
  out=$(nodisplay $language timeout 20 "$program" 2>&1)
  code=$?
  check "$language: without a display the program ends with 1 ($code)" "$([ "$code" = 1 ]; echo $?)"
  echo "$out" | grep_all "$nodisplay_told" && ! echo "$out" | grep_all -i 'reinstall'
  check "$language: without a display it says a display is needed: $out" $?
done
out=$(nodisplay en "$program" --version 2>&1)
check "--version exits 0" $?
[ "$out" = "calcanvas $version" ]
check "--version prints 'calcanvas $version' ($out)" $?
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97 timeout 20 "$program" 2>&1)
echo "$out" | grep_all 'DISPLAY=:97' && ! echo "$out" | grep_all -i 'reinstall'
check "an unreachable display is named" $?

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
