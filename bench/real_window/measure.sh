#!/usr/bin/env bash
# Measures the program's real window under Xvfb beside a minimal Qt 6 window (the toolkit's
# floor) and a plain Xlib window (the measuring method's own overhead), and prints a table of
# medians. A measurement, not a test: ctest does not run it.
#
# Usage, from anywhere, after tools/build.sh:
#   bench/real_window/measure.sh [PROGRAM] [RUNS]
#     PROGRAM  the built program (default: build/calcanvas of this repository)
#     RUNS     sessions per row (default 10)
#   Environment: PRESSES timed presses per press session (default 5), SAVES saves per run
#   (default 3), TIMEOUT seconds any one wait may take (default 60), WORK a folder to hold the
#   working directories (in its calcanvas_real_window/ folder; default: the work/ folder
#   below) - a tmpfs such as /dev/shm takes the disk's flushes out of the figures.
#
# Needs the project's own packages (cmake, g++, qt6-base-dev, xvfb, xauth) and, for the
# measuring program, libx11-dev, libxtst-dev, libxdamage-dev and libxfixes-dev; the missing
# ones are installed with apt-get (as root or through sudo).
#
# Builds the measuring program and the minimal window into build/real_window_measure/, keeps
# the generated backgrounds (4000x3000 and 8000x6000, 24-bit) in its pictures/ folder, fresh
# working directories (data/ copied, TMP/ made, as run.sh does) in its work/ folder, the raw
# figures in raw.txt and the program's output in logs/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
program=$(realpath "${1:-$top/build/calcanvas}")
runs=${2:-10}
presses=${PRESSES:-5}
saves=${SAVES:-3}
timeout=${TIMEOUT:-60}
out=$top/build/real_window_measure

if [ -z "${RWM_INSIDE:-}" ]; then
  [ -x "$program" ] || { echo "No program at $program: build it first (tools/build.sh)." >&2; exit 1; }
  missing=()
  for p in cmake g++ qt6-base-dev xvfb xauth libx11-dev libxtst-dev libxdamage-dev libxfixes-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends \
      "${missing[@]}" || { "${sudo[@]}" apt-get update -qq &&
      "${sudo[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends \
        "${missing[@]}"; } || { echo "Could not install: ${missing[*]}" >&2; exit 1; }
  fi
  cmake -S "$here" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$out" -j2 >/dev/null || { echo "Building the measuring tools failed." >&2; exit 1; }
  # -noreset: without it the server resets when its last client leaves, and the next
  # program started finds no display.
  RWM_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$program" "$runs"
fi

# ---- Inside the X server from here on.
m=$out/rwmeasure
floor=$out/floor_window
work=$out/work
if [ -n "${WORK:-}" ]; then work=$(realpath "$WORK")/calcanvas_real_window; fi
raw=$out/raw.txt
logs=$out/logs
# The measuring program's steps are blank-separated fields.
case "$program$work$top" in
  *[[:space:]]*) echo "Paths with blanks are not supported: $program, $work" >&2; exit 1 ;;
esac
rm -rf "$work" "$logs"
mkdir -p "$work" "$logs" "$out/pictures" "$out/runtime"
chmod 700 "$out/runtime"
export XDG_RUNTIME_DIR=$out/runtime
: >"$raw"
failures=0

# Checks: the idle screen (a free spot in the window colour and the pink holiday label),
# the red save cell of the placing mode, the top-left quarter of a generated background in
# the background thumbnail. Points of the panel: the calendar button (290, 370) 113x25, the
# first row of the file list (500, 16) 177x352, the save cell (0, 0) 16x16.
idle="400,655=ffc0c0 39,485=ffc0ff"
calendar_button="346,382 0,0=ff0000"
first_file_row=560,22
chosen_thumbnail="740,110=2878c8~3"
saved_bytes=2359350  # 1024x768, 24-bit

# session NAME DIR STEP...: one run of the measuring program; its figures go to raw.txt.
session() {
  local name=$1 dir=$2 err
  shift 2
  err=$(mktemp)
  if ! "$m" run --timeout "$timeout" --dir "$dir" --log "$logs/$name.log" "$@" >>"$raw" 2>"$err"; then
    failures=$((failures + 1))
    echo "  $name failed: $(cat "$err") (program output: $logs/$name.log)" >&2
  fi
  rm -f "$err"
}

fresh() {  # fresh DIR: a working directory as run.sh prepares it
  rm -rf "$1"
  mkdir -p "$1"
  cp -r "$top/data/." "$1/"
  mkdir -p "$1/TMP"
}

link_picture() {  # link_picture SIZE DIR NAME
  ln -f "$work/pictures/P$1.BMP" "$2/BMP/$3" 2>/dev/null || cp "$work/pictures/P$1.BMP" "$2/BMP/$3"
}

# Presses alternating between (420, 280) and (150, 120), the first one expected to show
# COLOUR_1 at its point, the second COLOUR_2, and so on.
alternate() {  # alternate NAME COUNT COLOUR_1 COLOUR_2: steps on stdout, one a line
  local i
  for ((i = 0; i < $2; i++)); do
    if ((i % 2 == 0)); then echo "press $1 420,280 420,280=$3"; else echo "press $1 150,120 150,120=$4"; fi
  done
}

for size in 4000x3000 8000x6000; do
  w=${size%x*}
  h=${size#*x}
  bytes=$((54 + w * h * 3))
  file=$out/pictures/P$w.BMP
  [ "$(stat -c %s "$file" 2>/dev/null || echo 0)" = "$bytes" ] || "$m" bmp "$w" "$h" "$file"
  # Beside the working directories, so that each of them gets a link and not a copy.
  mkdir -p "$work/pictures"
  ln -f "$file" "$work/pictures/" 2>/dev/null || cp "$file" "$work/pictures/"
done

# Photos made from the generated backgrounds (four flat quarters, the same top-left colour),
# as cameras and phones keep them: a 24 and a 48 megapixel JPEG, a 12 megapixel HEIC with a
# 320 x 240 thumbnail. Made once (ImageMagick, heif-enc), kept with the BMPs.
photo_made() {  # photo_made NAME: 0 when pictures/NAME exists
  [ -s "$out/pictures/$1" ]
}
if command -v convert >/dev/null && command -v heif-enc >/dev/null; then
  photo_made P6000.jpg || convert "$out/pictures/P8000.BMP" -resize '6000x4000!' -quality 90 "$out/pictures/P6000.jpg"
  photo_made P8000.jpg || convert "$out/pictures/P8000.BMP" -quality 90 "$out/pictures/P8000.jpg"
  if ! photo_made P4000.heic; then
    convert "$out/pictures/P4000.BMP" "PNG24:$out/pictures/P4000.png"
    heif-enc -q 90 -t 320 -o "$out/pictures/P4000.heic" "$out/pictures/P4000.png" >/dev/null
    rm -f "$out/pictures/P4000.png"
  fi
  for photo in P6000.jpg P8000.jpg P4000.heic; do
    ln -f "$out/pictures/$photo" "$work/pictures/" 2>/dev/null || cp "$out/pictures/$photo" "$work/pictures/"
  done
  photos=(jpg24:P6000.jpg jpg48:P8000.jpg heic12:P4000.heic)
else
  echo "No convert or heif-enc: the photo rows are left out."
  photos=()
fi

# A working directory whose records exist: started once, so VALK10.TXT is there to edit.
fresh "$work/template"
session template "$work/template" "exec - $program $idle" stop
[ -s "$work/template/TMP/VALK10.TXT" ] || { echo "The program wrote no TMP/VALK10.TXT." >&2; exit 1; }

with_background() {  # with_background DIR SIZE: the template with that background
  rm -rf "$1"
  cp -r "$work/template" "$1"
  [ "$2" = 1024 ] && return
  link_picture "$2" "$1" "P$2.BMP"
  local path="BMP\\P$2.BMP"
  { printf '%s\r\n' "$path"; tail -n +2 "$work/template/TMP/VALK10.TXT"; } >"$1/TMP/VALK10.TXT"
  printf '%s\r\n' "$path" >"$1/TMP/VALK_10_GA.TXT"
}

echo "Measuring $program: $runs runs, $presses presses a session, $saves saves a run."
echo "Load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
mapfile -t floor_presses < <(alternate press.floor "$presses" ffc0c0 404040)
mapfile -t null_presses < <(alternate press.null "$presses" ffc0c0 404040)
for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs"
  d=$work/start
  fresh "$d"
  session "start-$run" "$d" "exec startup.fresh $program $idle" stop \
    "exec startup.again $program $idle" stop

  # The floor and the null client start in the window colour and take the dark colour on
  # the first press; the untimed first press warms up the press path, as for the program.
  session "floor-$run" "$work" "exec startup.floor $floor 400,655=ffc0c0" \
    "press - 150,120 150,120=404040" "${floor_presses[@]}" "hwm hwm.floor" stop
  session "null-$run" "$work" "exec startup.null $m xwindow 400,655=ffc0c0" \
    "press - 150,120 150,120=404040" "${null_presses[@]}" stop

  for bg in 1024 4000 8000; do
    d=$work/place-$bg
    with_background "$d" "$bg"
    mapfile -t steps < <(alternate "press.$bg" "$presses" 000000 000000)
    save_steps=()
    if [ "$bg" = 1024 ]; then
      # Each save answers the message that tells the saved name; the next one starts placing
      # again from the idle screen.
      for ((s = 1; s <= saves; s++)); do
        if [ "$s" -gt 1 ]; then save_steps+=("press - $calendar_button"); fi
        save_steps+=("save save 8,8 $d/BMP $saved_bytes" "answer calcanvas Return")
      done
    fi
    session "place-$bg-$run" "$d" "exec - $program $idle" "press - $calendar_button" \
      "press - 150,120 150,120=000000" "${steps[@]}" "hwm hwm.$bg" "${save_steps[@]}" stop
  done
  # cp of the same bytes: a picture the program has just saved.
  saved_files=("$work"/place-1024/BMP/Z?????.BMP)
  if [ -e "${saved_files[0]}" ]; then
    for ((s = 1; s <= saves; s++)); do
      session "cp-$run" "$work" "cp cp ${saved_files[0]} $work/copy.BMP"
    done
  fi

  for bg in 4000 8000; do
    d=$work/choose-$bg
    fresh "$d"
    link_picture "$bg" "$d" "0P$bg.BMP"  # first in the file list, before A.BMP
    session "choose-$bg-$run" "$d" "exec - $program $idle" \
      "press choose.$bg $first_file_row $chosen_thumbnail" "hwm hwm.choose.$bg" stop
  done
  for photo in "${photos[@]}"; do
    key=${photo%%:*}
    file=${photo#*:}
    d=$work/choose-$key
    fresh "$d"
    ln -f "$work/pictures/$file" "$d/BMP/0$file" 2>/dev/null || cp "$work/pictures/$file" "$d/BMP/0$file"
    session "choose-$key-$run" "$d" "exec - $program $idle" \
      "press choose.$key $first_file_row $chosen_thumbnail" "hwm hwm.choose.$key" stop
  done
done
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
# The source of the program measured: the checkout its build folder sits in, which need not
# be this one (a program built from an older commit elsewhere, for a before-and-after table).
program_tree=$(git -C "$(dirname "$program")" rev-parse --show-toplevel 2>/dev/null || echo "$top")
source_state=$(git -C "$program_tree" log -1 --format=%h 2>/dev/null || echo "unknown commit")
if [ -n "$(git -C "$program_tree" status --porcelain -- src CMakeLists.txt 2>/dev/null)" ]; then
  source_state="$source_state with uncommitted changes in src/"
fi
echo "Program $program (source $source_state), working directories in $work, $(nproc) cores,"
echo "Xvfb 1280x1024x24; times in ms from the injected press (or exec) to the screen change."
"$m" table "$raw"
# A folder given by WORK may be memory (a tmpfs): the working directories go.
if [ -n "${WORK:-}" ]; then rm -rf "$work"; fi
if [ "$failures" -gt 0 ]; then
  echo "$failures sessions failed; their figures are missing from the table (see above)." >&2
  exit 1
fi
