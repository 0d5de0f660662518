#!/usr/bin/env bash
# Many savers in one working folder at once: several calcanvas-render runs numbering their
# months and a program saving as the window does. Every number is claimed by one saver only,
# every picture that was there before stays as it was, and no sibling is left. Two renders
# into one --out folder never fail each other.
# Usage: concurrent_saves_checks.sh RENDER SAVE_LOOP DATA_DIR
set -uo pipefail
render=$(realpath "$1")
save_loop=$(realpath "$2")
data=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

run_round() {  # COUNTER: what TMP/BMPSAVEAUTO_VAL.TXT holds before (empty: no file)
  rm -rf "$work/w" "$work/logs"
  cp -r "$data" "$work/w"
  mkdir -p "$work/logs"
  cd "$work/w" || exit 1
  [ -n "$1" ] && printf ' %s \r\n' "$1" >TMP/BMPSAVEAUTO_VAL.TXT
  # Earlier pictures, where the counter would go next and at the wrap.
  for n in 00002 00005 00006 31999 00001; do
    head -c $((1000 + 10#$n)) /dev/urandom >"BMP/Z$n.BMP"
  done
  (cd BMP && md5sum Z*.BMP >"$work/logs/before")
  local pids=()
  for r in 1 2 3 4; do
    "$render" --months 1-12 >"$work/logs/render$r" 2>"$work/logs/render$r.err" &
    pids+=($!)
  done
  "$save_loop" saves "$work/w" 15 >"$work/logs/window" 2>"$work/logs/window.err" &
  pids+=($!)
  for pid in "${pids[@]}"; do wait "$pid" || fail "counter '$1': a saver failed: $(cat "$work"/logs/*.err)"; done
  (cd BMP && md5sum -c --quiet "$work/logs/before") || fail "counter '$1': an earlier picture changed"
  local told
  told=$( (cat "$work"/logs/render?; sed 's|^BMP\\|'"$work/w"'/BMP/|' "$work/logs/window") | xargs -n1 basename | sort)
  [ "$(echo "$told" | wc -l)" -eq 63 ] || fail "counter '$1': $(echo "$told" | wc -l) pictures told, 63 expected"
  local twice
  twice=$(echo "$told" | uniq -d)
  [ -z "$twice" ] || fail "counter '$1': numbers told twice: $twice"
  [ "$(ls BMP/Z*.BMP | wc -l)" -eq 68 ] || fail "counter '$1': $(ls BMP/Z*.BMP | wc -l) pictures in BMP, 68 expected"
  for name in $told; do
    [ "$(stat -c %s "BMP/$name")" -eq 2359350 ] || fail "counter '$1': BMP/$name is not a whole picture"
  done
  [ -z "$(find . -name '*.part')" ] || fail "counter '$1': siblings left: $(find . -name '*.part')"
  cd "$work" || exit 1
}

run_round ""
run_round 31990

# Two renders into one --out folder at once: neither fails the other, every file is whole.
rm -rf "$work/w" "$work/out"
cp -r "$data" "$work/w"
cd "$work/w" || exit 1
"$render" --months 1-12 --out "$work/out" >/dev/null 2>"$work/a.err" &
a=$!
"$render" --months 1-12 --out "$work/out" >/dev/null 2>"$work/b.err" &
b=$!
wait "$a" || fail "--out: the first render failed: $(cat "$work/a.err")"
wait "$b" || fail "--out: the second render failed: $(cat "$work/b.err")"
[ "$(ls -A "$work/out" | wc -l)" -eq 12 ] || fail "--out: $(ls -A "$work/out" | tr '\n' ' ')"
for f in "$work"/out/*.bmp; do
  [ "$(stat -c %s "$f")" -eq 2359350 ] || fail "--out: $f is not whole"
done
cd "$work" || exit 1
echo "concurrent saves: $failures failures"
[ "$failures" -eq 0 ]
