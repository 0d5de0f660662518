#!/usr/bin/env bash
# Whole-process timing of calcanvas-render making twelve months, against ImageMagick doing
# the comparable job for twelve pictures (stretch the background, draw a gradient box and
# 40 labels, write a 24-bit BMP; one process per picture, as many at once as there are
# cores) and against the floor: a process with the same libraries that only writes the
# twelve files' bytes (with and without starting the offscreen Qt application).
# Every run writes into an emptied folder. Uses hyperfine when installed, else a loop.
# Usage: bench/render_compare.sh [BUILD_DIR] [RUNS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$top/build}")
runs=${2:-15}
renderer=$build/calcanvas-render
plain=$build/bench/render_plain_write
convert=/usr/bin/convert  # ImageMagick itself, whatever stands before it on PATH
[ -x "$convert" ] || convert=$(command -v convert)
font=$(fc-match -f '%{file}' IPAGothic)
for tool in "$renderer" "$plain" "$convert"; do
  [ -x "$tool" ] || { echo "missing $tool (build first: cmake --build build)"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$top/data" "$scratch/work"
out=$scratch/out
bytes=$(stat -c %s "$scratch/work/BMP/A.BMP")  # a saved picture is the same size

# One ImageMagick picture: month $1 of 2027, the calendar's box and its 40 labels.
cat >"$scratch/im_month.sh" <<EOF
#!/usr/bin/env bash
m=\$1
labels=()
x0=130; y0=230
for i in 0 1 2 3 4 5 6; do labels+=(-annotate "+\$((x0 + 40 * i))+\$((y0 - 36))" "SMTWTFS"); done
for d in \$(seq 1 31); do
  c=\$(( (d + 4) % 7 )); r=\$(( (d + 4) / 7 ))
  labels+=(-annotate "+\$((x0 + 40 * c))+\$((y0 + 36 * r))" "\$d")
done
labels+=(-annotate "+\$((x0 + 20))+\$((y0 - 80))" "2027" -annotate "+\$((x0 + 130))+\$((y0 - 80))" "\$m月")
exec "$convert" "$scratch/work/BMP/A.BMP" -resize '1024x768!' \\
  \\( -size 330x300 gradient:'#ff0000-#000080' \\) -geometry +100+100 -composite \\
  -font "$font" -pointsize 24 -fill white "\${labels[@]}" \\
  -type truecolor "BMP3:$out/2027-\$(printf %02d "\$m").bmp"
EOF
chmod +x "$scratch/im_month.sh"

cores=$(nproc)
render_cmd="$renderer --dir $scratch/work --year 2027 --months 1-12 --out $out --quiet"
magick_cmd="mkdir -p $out && seq 1 12 | xargs -P $cores -n 1 $scratch/im_month.sh"
plain_cmd="$plain $out 12 $bytes"
plain_gui_cmd="$plain --gui $out 12 $bytes"
prepare="rm -rf $out"

# Check that each job makes its twelve files before timing it.
for cmd in "$render_cmd" "$magick_cmd" "$plain_cmd"; do
  eval "$prepare"
  bash -c "$cmd"
  [ "$(ls "$out" | wc -l)" = 12 ] || { echo "no twelve files from: $cmd"; exit 1; }
done

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(uname -r)"
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 --runs "$runs" --prepare "$prepare" --export-json "$scratch/times.json" \
    -n renderer "$render_cmd" -n imagemagick "$magick_cmd" \
    -n plain-write "$plain_cmd" -n plain-write+qt-app "$plain_gui_cmd"
  python3 - "$scratch/times.json" <<'EOF'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
med = {k: v["median"] * 1000 for k, v in r.items()}
print()
for k, v in med.items():
    print(f"{k:20s} median {v:8.1f} ms")
print(f"imagemagick / renderer        = {med['imagemagick'] / med['renderer']:5.2f}x  (target >= 5)")
print(f"renderer / plain-write        = {med['renderer'] / med['plain-write']:5.2f}x  (target <= 2)")
print(f"renderer / plain-write+qt-app = {med['renderer'] / med['plain-write+qt-app']:5.2f}x")
EOF
else
  median_ms() {  # median_ms COMMAND: median wall time of $runs runs in milliseconds
    local times=()
    for _ in $(seq 1 "$runs"); do
      eval "$prepare"
      local t0 t1
      t0=$(date +%s%N)
      bash -c "$1" >/dev/null
      t1=$(date +%s%N)
      times+=($(((t1 - t0) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
  }
  r=$(median_ms "$render_cmd")
  m=$(median_ms "$magick_cmd")
  p=$(median_ms "$plain_cmd")
  g=$(median_ms "$plain_gui_cmd")
  echo "renderer $r ms, imagemagick $m ms, plain-write $p ms, plain-write+qt-app $g ms"
  awk -v r="$r" -v m="$m" -v p="$p" -v g="$g" 'BEGIN {
    printf "imagemagick / renderer = %.2fx (target >= 5)\n", m / r
    printf "renderer / plain-write = %.2fx (target <= 2)\n", r / p
    printf "renderer / plain-write+qt-app = %.2fx\n", r / g }'
fi
