#!/usr/bin/env bash
# `calcanvas --help` and `--version` answer without a display (no DISPLAY, no
# WAYLAND_DISPLAY, no platform named). Usage: help_checks.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
source "$(dirname "$0")/checks.sh"
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

out=$(nodisplay "$program" --help 2>&1)
check "--help exits 0" $?
echo "$out" | grep -q '^使い方: calcanvas' && echo "$out" | grep -q -- '--version'
check "--help prints the usage" $?
out=$(nodisplay "$program" -h 2>&1)
check "-h as well" "$(echo "$out" | grep -q '^使い方: calcanvas'; echo $?)"
out=$(nodisplay "$program" --version 2>&1)
check "--version exits 0" $?
[ "$out" = "calcanvas $version" ]
check "--version prints 'calcanvas $version' ($out)" $?

# Without a display the window cannot start: it says so, not Qt's advice to reinstall.
out=$(nodisplay timeout 20 "$program" 2>&1)
code=$?
check "without a display the program ends with 1 ($code)" "$([ "$code" = 1 ]; echo $?)"
echo "$out" | grep -q 'ディスプレイ）に接続できない' && ! echo "$out" | grep -qi 'reinstall'
check "without a display it says a display is needed: $out" $?
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97 timeout 20 "$program" 2>&1)
echo "$out" | grep -q 'DISPLAY=:97' && ! echo "$out" | grep -qi 'reinstall'
check "an unreachable display is named" $?

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
