#!/usr/bin/env bash
# Brings the command lines' texts into translations/calcanvas_en.ts: new texts come in
# marked "unfinished" (translate them there), texts no longer used are marked "vanished".
# Of the window's sources only main.cpp (its help, the missing display), main_window.cpp
# (the second start's line) and shell's start-up (a folder that is no working folder) are
# read: the rest of the window stays Japanese.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$lupdate" -locations none \
  src/platform/*.cpp src/calendar/*.cpp \
  src/render/*.cpp src/holidays/*.cpp src/start/main.cpp src/app/main.cpp src/app/main_window.cpp \
  src/shell/start_up.cpp \
  -ts translations/calcanvas_en.ts
