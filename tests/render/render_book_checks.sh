#!/usr/bin/env bash
# calcanvas-render's months from a folder of photos, the year's cover and the PDF book with
# its print boxes. Usage: render_book_checks.sh PROGRAM DATA_DIR
set -uo pipefail
program=$(realpath "$1")
data=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$data" "$scratch/w"
cd "$scratch/w" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The colours of months 1..12 (distinct, so a photo on the wrong month shows).
colours=(ff0000 00ff00 0000ff ffff00 ff00ff 00ffff 800000 008000 000080 808000 800080 008080)

# photo FILE N: a solid photo in colour N (0-based).
photo() { convert -size 64x48 "xc:#${colours[$2]}" "$1"; }

# render ARGS...: exit code in $code, standard error in $err.
render() {
  timeout 300 "$program" --year 2027 --quiet "$@" >"$scratch/out.txt" 2>"$scratch/err.txt"
  code=$?
  err=$(cat "$scratch/err.txt")
}

# corner FILE: the colour of a pixel the calendar (at 100,100 of the canvas) leaves free.
corner() { convert "$1" -format '%[hex:p{62,46}]' info: | tr 'A-F' 'a-f' | cut -c1-6; }

# month_is OUT MONTH N: the month's picture shows colour N (each channel within 2: a
# photo's colour may be converted on reading).
month_is() {
  local got want=${colours[$3]} c
  got=$(corner "$1/2027-$(printf %02d "$2").png")
  for c in 0 2 4; do
    local d=$((16#${got:c:2} - 16#${want:c:2}))
    [ "${d#-}" -le 2 ] || { fail "$1: month $2 is $got, expected $want"; return; }
  done
}

# nothing_in FOLDER: the folder is missing or holds no file (no sibling either).
nothing_in() { [ -z "$(find "$1" -type f 2>/dev/null)" ] || fail "files were written: $(find "$1" -type f)"; }

small=(--format png --size 64x48 --fit fill)

# Twelve photos named 1..12 land on their months in natural order, whatever the case of
# their endings; a file that is no picture by its name is not one of them.
mkdir "$scratch/twelve"
for n in $(seq 1 12); do photo "$scratch/twelve/$n.png" $((n - 1)); done
mv "$scratch/twelve/7.png" "$scratch/twelve/7.PNG"
echo notes >"$scratch/twelve/0.txt"
render "${small[@]}" --months 1-12 --photos "$scratch/twelve" --out "$scratch/o12"
[ "$code" = 0 ] && [ -z "$err" ] || fail "twelve photos: exit $code: $err"
for n in $(seq 1 12); do month_is "$scratch/o12" "$n" $((n - 1)); done

# Five photos over seven months repeat from the first, and say so.
mkdir "$scratch/five"
for n in 1 2 3 4 5; do photo "$scratch/five/p$n.png" $((n - 1)); done
render "${small[@]}" --months 3-9 --photos "$scratch/five" --out "$scratch/o5"
[ "$code" = 0 ] || fail "five photos: exit $code: $err"
[[ "$err" == *"写真が 5 枚で 7 か月に足りないので、最初の写真から繰り返します"* ]] ||
  fail "five photos over seven months: no note: $err"
for m in 3 4 5 6 7 8 9; do month_is "$scratch/o5" "$m" $(((m - 3) % 5)); done

# A photo that cannot be read (a JPEG cut short) is named and nothing is written, not even
# the months before it.
mkdir "$scratch/broken"
photo "$scratch/broken/1.png" 0
convert -size 640x480 gradient:red-blue "$scratch/whole.jpg"
head -c 3000 "$scratch/whole.jpg" >"$scratch/broken/2.jpg"
photo "$scratch/broken/3.png" 2
render "${small[@]}" --months 1-3 --photos "$scratch/broken" --out "$scratch/ob"
[ "$code" = 4 ] && [[ "$err" == *"$scratch/broken/2.jpg"* ]] || fail "a broken photo: exit $code: $err"
nothing_in "$scratch/ob"
render --format pdf --size 64x48 --months 1-3 --photos "$scratch/broken" --out "$scratch/ob"
[ "$code" = 4 ] || fail "a broken photo in a book: exit $code: $err"
nothing_in "$scratch/ob"

# A folder without pictures, a missing folder, and a cover that is no picture.
mkdir "$scratch/empty"
echo notes >"$scratch/empty/1.txt"
render "${small[@]}" --months 1-2 --photos "$scratch/empty" --out "$scratch/oe"
[ "$code" = 4 ] && [[ "$err" == *"写真のフォルダに画像がありません: $scratch/empty"* ]] ||
  fail "an empty folder: exit $code: $err"
render "${small[@]}" --months 1-2 --photos "$scratch/none" --out "$scratch/oe"
[ "$code" = 3 ] && [[ "$err" == *"写真のフォルダがありません: $scratch/none"* ]] ||
  fail "a missing folder: exit $code: $err"
render --format pdf --size 64x48 --months 1-2 --cover "$scratch/empty/1.txt" --out "$scratch/oe"
[ "$code" = 4 ] && [[ "$err" == *"$scratch/empty/1.txt"* ]] || fail "a cover that is no picture: exit $code: $err"
nothing_in "$scratch/oe"

# A folder of 10,000 photos: listed and ordered quickly; month 3 gets 3.png, not 3000.png.
mkdir "$scratch/many"
photo "$scratch/many/source.png" 0
photo "$scratch/many/3.png" 2
for n in $(seq 1 10000); do [ "$n" = 3 ] || ln "$scratch/many/source.png" "$scratch/many/$n.png"; done
rm "$scratch/many/source.png"
start=$(date +%s)
render "${small[@]}" --months 1-4 --photos "$scratch/many" --out "$scratch/om"
[ "$code" = 0 ] || fail "10,000 photos: exit $code: $err"
[ $(($(date +%s) - start)) -le 30 ] || fail "10,000 photos took $(($(date +%s) - start)) s"
month_is "$scratch/om" 3 2
month_is "$scratch/om" 4 0

# The book: a cover and twelve months, 13 pages; with a bleed the TrimBox is the A4 paper and
# the BleedBox 3 mm (8.50 pt) outside it, both inside the MediaBox that holds the crop marks.
render --format pdf --size a4 --dpi 72 --months 1-12 --photos "$scratch/twelve" \
  --cover "$scratch/twelve/1.png" --bleed 3 --out "$scratch/book"
book=$scratch/book/2027-01_2027-12.pdf
[ "$code" = 0 ] || fail "the book: exit $code: $err"
pdfinfo "$book" | grep -qE '^Pages: +13$' || fail "the book has not 13 pages: $(pdfinfo "$book" | grep Pages)"
qpdf --check "$book" >/dev/null 2>&1 || fail "qpdf --check: $(qpdf --check "$book" 2>&1 | tail -3)"
boxes=$(pdfinfo -box -f 1 -l 13 "$book")
for page in 1 13; do
  awk -v p="$page" '
    $1 == "Page" && $2 == p && $3 == "MediaBox:" { mx1 = $4; my1 = $5; mx2 = $6; my2 = $7 }
    $1 == "Page" && $2 == p && $3 == "TrimBox:" { tx1 = $4; ty1 = $5; tx2 = $6; ty2 = $7 }
    $1 == "Page" && $2 == p && $3 == "BleedBox:" { bx1 = $4; by1 = $5; bx2 = $6; by2 = $7 }
    function near(a, b, d) { return (a - b < d) && (b - a < d) }
    END {
      ok = near(tx2 - tx1, 841.89, 0.6) && near(ty2 - ty1, 595.28, 0.6)
      ok = ok && near(tx1 - bx1, 8.50, 0.05) && near(bx2 - tx2, 8.50, 0.05)
      ok = ok && near(ty1 - by1, 8.50, 0.05) && near(by2 - ty2, 8.50, 0.05)
      ok = ok && bx1 > mx1 && by1 > my1 && bx2 < mx2 && by2 < my2
      exit ok ? 0 : 1
    }' <<<"$boxes" || fail "page $page boxes: $(grep "Page *$page " <<<"$boxes" | tr '\n' ' ')"
done
# Without a bleed the page is the paper and no box but the MediaBox is set.
render --format pdf --size a4 --dpi 72 --months 1-2 --photos "$scratch/twelve" --out "$scratch/plain"
pdfinfo -box "$scratch/plain/2027-01_2027-02.pdf" | grep -qE 'TrimBox: +0\.00 +0\.00 +842\.00 +595\.00' ||
  fail "a book without bleed: $(pdfinfo -box "$scratch/plain/2027-01_2027-02.pdf" | grep Box | tr '\n' ' ')"

# Photos that are plain JPEGs go into the book as they are: each month's page holds the
# photo's own file (extracted byte for byte), cut by the page, with the month over it; the
# print boxes are set as for any book. A PNG's page is drawn as a picture.
mkdir "$scratch/jpegs"
convert -size 640x480 "xc:#${colours[0]}" -quality 90 "$scratch/jpegs/1.jpg"
convert -size 640x480 gradient:white-black -colorspace Gray -quality 90 "$scratch/jpegs/2.jpg"
photo "$scratch/jpegs/3.png" 2
render --format pdf --size a4 --dpi 72 --fit fill --months 1-3 --photos "$scratch/jpegs" \
  --cover "$scratch/jpegs/1.jpg" --bleed 3 --out "$scratch/kept"
kept=$scratch/kept/2027-01_2027-03.pdf
[ "$code" = 0 ] || fail "a book of JPEGs: exit $code: $err"
qpdf --check "$kept" >/dev/null 2>&1 || fail "a book of JPEGs: qpdf --check: $(qpdf --check "$kept" 2>&1 | tail -3)"
images=$(pdfimages -list "$kept")
for page in 1 2 3; do
  awk -v p="$page" '$1 == p && $4 == 640 && $5 == 480 && $9 == "jpeg" { found = 1 } END { exit !found }' \
    <<<"$images" || fail "page $page holds no 640x480 JPEG: $images"
done
awk '$1 == 4 && $4 == 640 { found = 1 } END { exit found }' <<<"$images" ||
  fail "the PNG's page holds the PNG: $images"
mkdir "$scratch/extracted"
for page in 2 3; do pdfimages -j -f "$page" -l "$page" "$kept" "$scratch/extracted/p$page"; done
# Each page's photo is its first picture, the month drawn over it the next.
cmp -s "$scratch/jpegs/1.jpg" "$scratch/extracted/p2-000.jpg" ||
  fail "January's page does not hold 1.jpg as it is: $(ls -l "$scratch/extracted")"
cmp -s "$scratch/jpegs/2.jpg" "$scratch/extracted/p3-000.jpg" ||
  fail "February's page does not hold the grey 2.jpg as it is: $(ls -l "$scratch/extracted")"
pdfinfo -box -f 2 -l 2 "$kept" | grep -qE 'TrimBox: +[0-9.]+ +[0-9.]+ +8[0-9][0-9]\.[0-9]+' ||
  fail "a book of JPEGs has no print boxes: $(pdfinfo -box -f 2 -l 2 "$kept" | grep Box | tr '\n' ' ')"
# The page shows the photo where the calendar leaves it free, and the calendar over it.
pdftoppm -r 36 -f 2 -l 2 -png "$kept" "$scratch/shown"
shown=$(ls "$scratch"/shown*.png)
free=$(convert "$shown" -format '%[hex:p{380,260}]' info: | tr 'A-F' 'a-f' | cut -c1-6)
[ "$free" = ff0000 ] || [ "$((16#${free:0:2}))" -ge 240 ] && [ "$((16#${free:2:2}))" -le 15 ] ||
  fail "January's page does not show the red photo: $free"

# The photo lies where the drawn page puts it: February's grey ramp, cut by fill to the A4
# page, shows the same greys near the top and the bottom as the same month drawn as a PNG.
render --format pdf --size a4 --dpi 36 --fit fill --months 1-2 --photos "$scratch/jpegs" --out "$scratch/ramp"
render --format png --size a4 --dpi 36 --fit fill --months 1-2 --photos "$scratch/jpegs" --out "$scratch/ramp"
pdftoppm -r 36 -f 2 -l 2 -png "$scratch/ramp/2027-01_2027-02.pdf" "$scratch/ramp/page"
for y in 6 200; do
  a=$(convert "$(ls "$scratch"/ramp/page*.png)" -format "%[fx:int(255*p{400,$y}.r)]" info:)
  b=$(convert "$scratch/ramp/2027-02.png" -format "%[fx:int(255*p{400,$y}.r)]" info:)
  [ "${a:-0}" -ge $((b - 6)) ] && [ "${a:-0}" -le $((b + 6)) ] ||
    fail "February's photo at y=$y: $a on the page, $b drawn"
done

# Wall calendar pages: an upright A3 book, its pages standing.
render --format pdf --size a3 --dpi 50 --orientation portrait --months 1-2 --photos "$scratch/twelve" \
  --fit fill --out "$scratch/wall"
size=$(pdfinfo "$scratch/wall/2027-01_2027-02.pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p')
[ "$code" = 0 ] && awk '{ exit !($1 > 840 && $1 < 845 && $2 > 1188 && $2 < 1193) }' <<<"$size" ||
  fail "an upright A3 book: exit $code: $err: page $size"

# A cover alone is its own picture; on a portrait page too.
render --format png --size a4 --dpi 50 --orientation portrait --year-page --out "$scratch/cover"
[ "$code" = 0 ] && [ -f "$scratch/cover/2027-cover.png" ] && [ "$(ls "$scratch/cover" | wc -l)" = 1 ] ||
  fail "a year page alone: exit $code: $err: $(ls "$scratch/cover")"

# A cover before the months of the year's plan (none planned here: the months are drawn with
# the settings, and said); --plan and --photos together are refused.
render --format pdf --size 64x48 --months 1-2 --plan --year-page --out "$scratch/planned"
pdfinfo "$scratch/planned/2027-01_2027-02.pdf" 2>/dev/null | grep -qE '^Pages: +3$' &&
  [ "$code" = 0 ] && [[ "$err" == *"2027-02"* ]] || fail "a cover before planned months: exit $code: $err"
render "${small[@]}" --months 1-2 --plan --photos "$scratch/twelve" --out "$scratch/both"
[ "$code" = 2 ] || fail "--plan with --photos: exit $code: $err"
nothing_in "$scratch/both"

[ "$failures" -eq 0 ] || exit 1
echo "render book checks passed"
