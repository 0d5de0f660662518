#!/usr/bin/env bash
# Runs the built program in a real X window under Xvfb and checks it with xdotool and
# screenshots. Usage: run_real_window_tests.sh PROGRAM DATA_DIR [CHECKS_SCRIPT]
# With SHOTS=FOLDER in the environment the checks keep screenshots of their steps there;
# SCREEN_SIZE=WxH sets the virtual screen's size (default 1280x1024).
set -euo pipefail
program=$(realpath "$1")
data=$(realpath "$2")
checks=${3:-real_window_checks.sh}
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (./test.sh installs it)"; exit 1; }
done
# -noreset: without it the server resets when its last client leaves, and a program
# started right after another one ends can find no display.
exec xvfb-run -a -s "-screen 0 ${SCREEN_SIZE:-1280x1024}x24 -noreset" bash "$here/$checks" "$program" "$data"
