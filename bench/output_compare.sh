#!/usr/bin/env bash
# Whole-process timing of calcanvas-render at large sizes, each beside its floor, the
# jobs taking turns run after run:
#   - twelve months at 3840x2160 as PNG, against Qt alone encoding twelve pictures of that
#     size (render_plain_encode png), and against ImageMagick doing the comparable job
#     (stretch the background to 4K, draw a gradient box and 40 labels, write a PNG with
#     its default settings; one process per picture, as many at once as there are cores);
#   - a year as one A4 PDF at 300 dpi, against QPdfWriter alone writing twelve page
#     pictures (render_plain_encode pdf);
#   - the peak memory of the 4K year (GNU time's maximum resident set size).
# Usage: bench/output_compare.sh [BUILD_DIR] [RUNS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$top/build}")
runs=${2:-5}
renderer=$build/calcanvas-render
plain=$build/bench/render_plain_encode
convert=/usr/bin/convert
[ -x "$convert" ] || convert=$(command -v convert)
font=$(fc-match -f '%{file}' IPAGothic)
for tool in "$renderer" "$plain" "$convert" /usr/bin/time; do
  [ -x "$tool" ] || { echo "missing $tool (build first: cmake --build build)"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$top/data" "$scratch/work"
out=$scratch/out
background=$scratch/work/BMP/A.BMP

# One ImageMagick picture at 4K: month $1 of 2027, the calendar's box and its 40 labels.
cat >"$scratch/im_month.sh" <<EOS
#!/usr/bin/env bash
m=\$1
weekdays=SMTWTFS
labels=()
x0=480; y0=620
for i in 0 1 2 3 4 5 6; do
  labels+=(-annotate "+\$((x0 + 112 * i))+\$((y0 - 100))" "\${weekdays:i:1}")
done
for d in \$(seq 1 31); do
  c=\$(( (d + 4) % 7 )); r=\$(( (d + 4) / 7 ))
  labels+=(-annotate "+\$((x0 + 112 * c))+\$((y0 + 100 * r))" "\$d")
done
labels+=(-annotate "+\$((x0 + 56))+\$((y0 - 225))" 2027 -annotate "+\$((x0 + 365))+\$((y0 - 225))" "\$m月")
exec "$convert" "$background" -resize '3840x2160!' \\
  \\( -size 925x950 gradient:'#ff0000-#000080' \\) -geometry +375+281 -composite \\
  -font "$font" -pointsize 68 -fill white "\${labels[@]}" \\
  "PNG24:$out/2027-\$(printf %02d "\$m").png"
EOS
chmod +x "$scratch/im_month.sh"

cores=$(nproc)
png_cmd=("$renderer" --dir "$scratch/work" --year 2027 --months 1-12 --size 3840x2160
  --format png --out "$out" --quiet)
png_floor=("$plain" png "$out" 12 3840 2160 "$background")
pdf_cmd=("$renderer" --dir "$scratch/work" --year 2027 --months 1-12 --size a4 --format pdf
  --out "$out" --quiet)
pdf_floor=("$plain" pdf "$out.pdf" 12 300 - "$background")
magick_job() { mkdir -p "$out" && seq 1 12 | xargs -P "$cores" -n 1 "$scratch/im_month.sh"; }

time_us() {
  rm -rf "$out" "$out.pdf"
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000))
}

: >"$scratch/times"
for i in $(seq 1 "$runs"); do
  echo "$(time_us "${png_cmd[@]}") $(time_us "${png_floor[@]}") $(time_us magick_job)" \
    "$(time_us "${pdf_cmd[@]}") $(time_us "${pdf_floor[@]}")" >>"$scratch/times"
done
rm -rf "$out"
peak=$(/usr/bin/time -f %M "${png_cmd[@]}" 2>&1 >/dev/null | tail -1)
pdf_size=$(rm -rf "$out" && "${pdf_cmd[@]}" && stat -c %s "$out"/*.pdf)

echo "machine: $cores cores, load $(cut -d' ' -f1-3 /proc/loadavg), $runs runs"
python3 - "$scratch/times" "$peak" "$pdf_size" <<'PY'
import statistics, sys
rows = [[int(v) / 1000 for v in line.split()] for line in open(sys.argv[1])]
col = lambda k: [r[k] for r in rows]
med = statistics.median
names = ["4K year PNG", "Qt encoding 12 4K PNG", "ImageMagick 4K year", "A4 year PDF",
         "QPdfWriter 12 A4 pages"]
for k, name in enumerate(names):
    v = col(k)
    print(f"{name:24s} median {med(v):8.1f} ms   (min {min(v):7.1f}, max {max(v):7.1f})")
pair = lambda a, b: med(x / y for x, y in zip(col(a), col(b)))
print(f"4K PNG / Qt encoding alone    = {pair(0, 1):5.2f}x  (target <= 1.5)")
print(f"ImageMagick / 4K PNG          = {pair(2, 0):5.2f}x  (target >= 5)")
print(f"A4 PDF / QPdfWriter alone     = {pair(3, 4):5.2f}x  (target <= 2)")
print(f"peak memory of the 4K year    = {int(sys.argv[2]) / 1024:.0f} MB (target <= 600)")
print(f"12-page A4 300 dpi PDF        = {int(sys.argv[3]) / 1e6:.1f} MB")
PY
