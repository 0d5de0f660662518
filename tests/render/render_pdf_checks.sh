#!/usr/bin/env bash
# calcanvas-render's PDF book where things go wrong. Usage: render_pdf_checks.sh PROGRAM
# DATA_DIR PART, PART one of
#   disk    a 5 MB disk (a tmpfs in a user namespace) that takes one book but not a second
#           of the same year: the second run fails and the first book stays as it was;
#           exit 77 (skipped) where the system allows no user namespaces
#   runs    two renders of one book at once, and a render killed halfway
#   memory  a year of 16384 x 16384 pages under a 3 GB address-space cap, and under a cap
#           too small for one page
set -uo pipefail
program=$(realpath "$1")
data=$(realpath "$2")
part=$3
if [ "$part" = disk ] && [ -z "${CALCANVAS_IN_NAMESPACE:-}" ]; then
  unshare -rm true 2>/dev/null || { echo "SKIP: user namespaces are not available here"; exit 77; }
  CALCANVAS_IN_NAMESPACE=1 exec unshare -rm bash "$0" "$@"
fi
scratch=$(mktemp -d)
trap 'umount "$scratch/disk" 2>/dev/null; rm -rf "$scratch"' EXIT
cp -r "$data" "$scratch/w"
cd "$scratch/w" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
book=2027-01_2027-12.pdf

# render OUT [ARGS...]: a year as one PDF into OUT; exit code in $code, messages in $err.
render() {
  local out=$1
  shift
  timeout 300 "$program" --year 2027 --months 1-12 --format pdf --out "$out" "$@" \
    >"$scratch/out.txt" 2>"$scratch/err.txt"
  code=$?
  err=$(cat "$scratch/err.txt")
}

# whole FILE PAGES: pdfinfo reads it without a complaint and finds PAGES pages.
whole() {
  local info
  info=$(pdfinfo "$1" 2>"$scratch/pdfinfo.err") && [ ! -s "$scratch/pdfinfo.err" ] &&
    grep -qE "^Pages: +$2\$" <<<"$info"
}

# Siblings left in a folder (hidden, ending in .part).
siblings() { find "$1" -maxdepth 1 -name '.*.part' | tr '\n' ' '; }

disk() {
  mkdir "$scratch/disk"
  mount -t tmpfs -o size=5m calcanvas-pdf "$scratch/disk" || { echo "FAIL: cannot mount a tmpfs"; exit 1; }
  # About 2.8 MB at 200 dpi: one fits, two do not.
  render "$scratch/disk" --size a4 --dpi 200
  [ "$code" = 0 ] && whole "$scratch/disk/$book" 12 || fail "the first book: exit $code: $err"
  local before
  before=$(md5sum <"$scratch/disk/$book")
  render "$scratch/disk" --size a4 --dpi 200
  [ "$code" = 1 ] && [[ "$err" == *"書き込めません: $scratch/disk/$book"* ]] ||
    fail "the second book on a full disk: exit $code: $err"
  [ "$(md5sum <"$scratch/disk/$book")" = "$before" ] || fail "the first book was changed"
  [ -z "$(siblings "$scratch/disk")" ] || fail "left behind: $(siblings "$scratch/disk")"
  # With room again the book is replaced whole.
  rm "$scratch/disk/$book"
  render "$scratch/disk" --size a4 --dpi 200
  [ "$code" = 0 ] && whole "$scratch/disk/$book" 12 || fail "the book with room: exit $code: $err"
}

runs() {
  # Two renders of one book at once, at different resolutions: each writes a sibling of its
  # own, both succeed, and the book is one of them whole.
  local a b
  timeout 300 "$program" --year 2027 --months 1-12 --format pdf --size a4 --dpi 60 --out ../two \
    >/dev/null 2>"$scratch/a.err" &
  a=$!
  timeout 300 "$program" --year 2027 --months 1-12 --format pdf --size a4 --dpi 90 --out ../two \
    >/dev/null 2>"$scratch/b.err" &
  b=$!
  wait "$a" || fail "the first of two renders: exit $?: $(cat "$scratch/a.err")"
  wait "$b" || fail "the second of two renders: exit $?: $(cat "$scratch/b.err")"
  whole "../two/$book" 12 || fail "two renders: the book is not whole: $(cat "$scratch/pdfinfo.err")"
  local widths
  widths=$(pdfimages -list "../two/$book" | awk 'NR > 2 { print $4 }' | sort -u | tr '\n' ' ')
  [ "$widths" = "702 " ] || [ "$widths" = "1052 " ] || fail "two renders: pages of both: $widths"
  [ -z "$(siblings ../two)" ] || fail "two renders left: $(siblings ../two)"

  # A render killed halfway leaves its sibling; the next render into the folder sweeps it.
  "$program" --year 2027 --months 1-12 --format pdf --size 8192x8192 --out ../killed >/dev/null 2>&1 &
  local pid=$! tries=0
  while [ -z "$(siblings ../killed 2>/dev/null)" ] && [ "$tries" -lt 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  sleep 0.5
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -n "$(siblings ../killed)" ] || fail "the killed render left no sibling to sweep"
  render ../killed --size a4 --dpi 60
  [ "$code" = 0 ] && whole "../killed/$book" 12 || fail "after a killed render: exit $code: $err"
  [ -z "$(siblings ../killed)" ] || fail "the killed render's sibling stays: $(siblings ../killed)"
}

memory() {
  # AddressSanitizer reserves terabytes of shadow address space at start, which no
  # address-space cap allows: under it this part cannot run.
  if ldd "$program" 2>/dev/null | grep -q 'libasan'; then
    echo "SKIP: an address-space cap cannot hold a program built with AddressSanitizer"
    exit 77
  fi
  # One month at a time: a year takes the memory of one page.
  (
    ulimit -v 3000000
    render ../big --size 16384x16384
    echo "$code" >"$scratch/code"
  )
  code=$(cat "$scratch/code")
  [ "$code" = 0 ] || fail "a year at 16384x16384 under 3 GB: exit $code: $(cat "$scratch/err.txt")"
  local pages
  pages=$(pdfimages -list "../big/$book" 2>/dev/null | awk 'NR > 2 && $4 == 16384 && $5 == 16384' | wc -l)
  [ "$pages" = 12 ] || fail "a year at 16384x16384: $pages pages with their picture"
  rm -rf ../big
  # Too little for one page: said, exit 1, nothing made, nothing left, no crash.
  (
    ulimit -v 2000000
    render ../big --size 16384x16384
    echo "$code" >"$scratch/code"
  )
  code=$(cat "$scratch/code")
  err=$(cat "$scratch/err.txt")
  [ "$code" = 1 ] && [[ "$err" == *"メモリが足りないので"* ]] ||
    fail "a cap too small for a page: exit $code: $err"
  [ -z "$(ls -A ../big 2>/dev/null)" ] || fail "a cap too small left: $(ls -A ../big)"
}

case $part in
  disk) disk ;;
  runs) runs ;;
  memory) memory ;;
  *) echo "unknown part: $part" && exit 2 ;;
esac
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all PDF checks ($part) passed"
