#!/usr/bin/env bash
# Brings the command lines' texts into translations/calcanvas_en.ts: new texts come in
# marked "unfinished" (translate them there), texts no longer used are marked "vanished".
# The window's sources are not read: the window stays Japanese.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$lupdate" -locations none \
  src/calendar/block_file.cpp src/calendar/calendar_draw.cpp \
  src/platform/fonts.cpp src/platform/pictures.cpp src/platform/command_line.cpp \
  src/platform/command_console.cpp \
  src/render/*.cpp src/start/main.cpp \
  -ts translations/calcanvas_en.ts
