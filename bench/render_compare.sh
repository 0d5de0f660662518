#!/usr/bin/env bash
# Whole-process timing of calcanvas-render making twelve months, against ImageMagick doing
# the comparable job for twelve pictures (stretch the background, draw a gradient box and
# 40 labels, write a 24-bit BMP; one process per picture, as many at once as there are
# cores) and against the floor: a process with the same libraries that only writes the
# twelve files' bytes (with and without starting the offscreen Qt application).
# Every run writes into an emptied folder. The jobs take turns run after run, so a machine
# whose load changes (other people's builds) weighs on all of them alike.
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
weekdays=SMTWTFS
labels=()
x0=130; y0=230
for i in 0 1 2 3 4 5 6; do
  labels+=(-annotate "+\$((x0 + 40 * i))+\$((y0 - 36))" "\${weekdays:i:1}")
done
for d in \$(seq 1 31); do
  c=\$(( (d + 4) % 7 )); r=\$(( (d + 4) / 7 ))
  labels+=(-annotate "+\$((x0 + 40 * c))+\$((y0 + 36 * r))" "\$d")
done
labels+=(-annotate "+\$((x0 + 20))+\$((y0 - 80))" 2027 -annotate "+\$((x0 + 130))+\$((y0 - 80))" "\$m月")
exec "$convert" "$scratch/work/BMP/A.BMP" -resize '1024x768!' \\
  \\( -size 330x340 gradient:'#ff0000-#000080' \\) -geometry +100+100 -composite \\
  -font "$font" -pointsize 24 -fill white "\${labels[@]}" \\
  -type truecolor "BMP3:$out/2027-\$(printf %02d "\$m").bmp"
EOF
chmod +x "$scratch/im_month.sh"

cores=$(nproc)
renderer_cmd=("$renderer" --dir "$scratch/work" --year 2027 --months 1-12 --out "$out" --quiet)
plain_cmd=("$plain" "$out" 12 "$bytes")
plain_qt_cmd=("$plain" --gui "$out" 12 "$bytes")
magick_job() { mkdir -p "$out" && seq 1 12 | xargs -P "$cores" -n 1 "$scratch/im_month.sh"; }

# Each job makes its twelve files before it is timed.
for job in renderer_cmd magick_job plain_cmd; do
  rm -rf "$out"
  if [ "$job" = magick_job ]; then magick_job; else
    declare -n cmd=$job
    "${cmd[@]}"
  fi
  [ "$(ls "$out" | wc -l)" = 12 ] || { echo "$job did not make twelve files"; exit 1; }
done

# Wall time of one run in microseconds, the output folder emptied first.
time_us() {
  rm -rf "$out"
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000))
}

# ImageMagick, the slow one, only in the first runs.
magick_runs=$((runs < 7 ? runs : 7))
: >"$scratch/times"
for i in $(seq 1 "$runs"); do
  r=$(time_us "${renderer_cmd[@]}")
  p=$(time_us "${plain_cmd[@]}")
  g=$(time_us "${plain_qt_cmd[@]}")
  m=-
  [ "$i" -le "$magick_runs" ] && m=$(time_us magick_job)
  echo "$r $p $g $m" >>"$scratch/times"
done

echo "machine: $cores cores, load $(cut -d' ' -f1-3 /proc/loadavg), $runs runs ($magick_runs of ImageMagick)"
python3 - "$scratch/times" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
col = lambda k: [int(r[k]) / 1000 for r in rows if r[k] != "-"]
r, p, g, m = col(0), col(1), col(2), col(3)
med = statistics.median
for name, v in [("renderer", r), ("imagemagick", m), ("plain-write", p), ("plain-write+qt-app", g)]:
    print(f"{name:20s} median {med(v):8.1f} ms   (min {min(v):7.1f}, max {max(v):7.1f})")
print(f"imagemagick / renderer        = {med(m) / med(r):5.2f}x  (target >= 5)")
print(f"renderer / plain-write        = {med(r) / med(p):5.2f}x  (target <= 2); "
      f"median of each run's own ratio {med(a / b for a, b in zip(r, p)):.2f}x")
print(f"renderer / plain-write+qt-app = {med(r) / med(g):5.2f}x; "
      f"median of each run's own ratio {med(a / b for a, b in zip(r, g)):.2f}x")
PY
