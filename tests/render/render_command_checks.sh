#!/usr/bin/env bash
# Runs the built calcanvas-render as a command: exit codes and their one-line messages,
# a run with no display at all, the picture counter, the progress line on a terminal.
# Usage: render_command_checks.sh PROGRAM DATA_DIR
set -uo pipefail
# grep that reads all its input, so the writer of a pipe never dies of SIGPIPE under pipefail.
grep_all() { grep "$@" >/dev/null; }
program=$(realpath "$1")
data=$(realpath "$2")
scratch=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$scratch" "$logs"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A fresh working directory prepared as the run command prepares one.
fresh() {
  rm -rf "$scratch/w" "$scratch/out"
  cp -r "$data" "$scratch/w"
}

# Every file under the scratch folder, for "nothing was left behind" checks.
listing() {
  (cd "$scratch" && find . -type f | sort)
}

# expect CODE MESSAGE ARGS...: exit code, one line on standard error containing MESSAGE,
# nothing on standard output and no file added anywhere.
expect() {
  local code=$1 message=$2
  shift 2
  local before after got
  before=$(listing)
  "$program" "$@" >"$logs/stdout" 2>"$logs/stderr"
  got=$?
  after=$(listing)
  local what="calcanvas-render $*"
  [ "$got" -eq "$code" ] || fail "$what: exit $got, expected $code"
  [ "$(wc -l <"$logs/stderr")" -eq 1 ] || fail "$what: not one line on stderr: $(cat "$logs/stderr")"
  grep -qF -- "$message" "$logs/stderr" || fail "$what: no '$message' in: $(cat "$logs/stderr")"
  [ -s "$logs/stdout" ] && fail "$what: wrote to stdout: $(cat "$logs/stdout")"
  [ "$before" = "$after" ] || fail "$what: files changed: $(diff <(echo "$before") <(echo "$after") | tr '\n' ' ')"
}

fresh
cd "$scratch/w" || exit 1

# Help and version.
"$program" --help >"$logs/stdout" && grep -q -- '--months A-B' "$logs/stdout" ||
  fail "--help"
"$program" --version | grep_all -E '^calcanvas-render [0-9]' || fail "--version"

# Bad arguments: 2.
expect 2 "年は 1800〜2200 で指定してください: 1799" --year 1799
expect 2 "年は 1800〜2200 で指定してください: 2201" --year 2201
expect 2 "月は 1〜12 で指定してください: 0" --month 0
expect 2 "月は 1〜12 で指定してください: 13" --month 13
expect 2 "月は 1〜12 で指定してください: 13" --months 12-13
expect 2 "形式は bmp, png, jpg, pdf のどれかです: gif" --format gif --out ../out
expect 2 "大きさの幅と高さは 16〜16384 ピクセルです: 16385x100" --size 16385x100 --out ../out
expect 2 "解像度（dpi）は 30〜1200 です: 0" --size a4 --dpi 0 --out ../out
# PDF pages beyond what readers take: 16384 pixels at 30 dpi is 39,322 points.
expect 2 "PDF のページは一辺 3〜14400 pt です（39322 x 38 pt）" --size 16384x16 --dpi 30 --format pdf --out ../out
expect 2 "PDF のページは一辺 3〜14400 pt です（1 x 1 pt）" --size 16x16 --dpi 1200 --format pdf --out ../out
expect 2 "png は --out と一緒に使ってください" --format png
expect 2 "不明なオプションです: --colour" --colour red
expect 2 "写真の合わせ方は stretch, fill, whole のどれかです: crop" --fit crop
expect 2 "焦点は X,Y（どちらも 0〜1000" --focus 5000,5
expect 2 "--orientation は --size a4, a3, letter と一緒に使ってください" --orientation portrait
# "--" ends the options: what follows is a word, and the renderer takes none.
expect 2 "余分な引数です: --year" -- --year 2027
# Missing working directory or folder: 3.
expect 3 "作業フォルダがありません: $scratch/none" --dir "$scratch/none"
mkdir -p "$scratch/bare/TMP"
expect 3 "作業フォルダ $scratch/bare に DATA, BMP がありません" --dir "$scratch/bare"
rm -rf "$scratch/bare"
expect 3 "出力フォルダを作れません: BMP/A.BMP/x" --out BMP/A.BMP/x
# A background that cannot be read: 4.
printf 'BMP\\NOT_THERE.BMP\r\n' >TMP/VALK10.TXT
expect 4 "ファイルが見つかりません: " --out ../out
expect 4 "ファイルが見つかりません: " --out ../out --fit fill
head -c 100 BMP/A.BMP >BMP/CUT.BMP
printf 'BMP\\CUT.BMP\r\n' >TMP/VALK10.TXT
expect 4 "画像として読み込めません: " --out ../out
expect 4 "画像として読み込めません: " --out ../out --fit whole --size 1920x1080
rm BMP/CUT.BMP TMP/VALK10.TXT
# Settings that cannot be drawn: 5 (English weekdays without their glyph file).
printf 'BMP\\A.BMP\r\n 100  100  2027  6  2  0  1  16  1  255  8388608  2 \r\n' >TMP/VALK10.TXT
mv DATA/YE2.EXZ "$scratch/YE2.EXZ"
expect 5 "英語の曜日名のファイル DATA\\YE2.EXZ がありません" --out ../out
mv "$scratch/YE2.EXZ" DATA/YE2.EXZ
rm TMP/VALK10.TXT

# No display at all: the renderer picks the offscreen platform itself. Twelve numbered
# pictures, the counter advancing by twelve.
printf ' 40 \r\n' >TMP/BMPSAVEAUTO_VAL.TXT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --year 2027 --months 1-12 \
  >"$logs/stdout" 2>"$logs/stderr"
code=$?
[ "$code" -eq 0 ] || fail "run without a display: exit $code: $(cat "$logs/stderr")"
[ -s "$logs/stderr" ] && fail "run without a display said: $(cat "$logs/stderr")"
[ "$(tr -d ' \r\n' <TMP/BMPSAVEAUTO_VAL.TXT)" = 52 ] ||
  fail "counter after twelve pictures: $(cat TMP/BMPSAVEAUTO_VAL.TXT)"
[ "$(head -1 "$logs/stdout")" = "BMP/Z00041.BMP" ] || fail "first picture: $(head -1 "$logs/stdout")"
[ "$(tail -1 "$logs/stdout")" = "BMP/Z00052.BMP" ] || fail "last picture: $(tail -1 "$logs/stdout")"
for n in $(seq 41 52); do
  [ "$(stat -c %s "BMP/Z000$n.BMP" 2>/dev/null)" = 2359350 ] || fail "BMP/Z000$n.BMP missing or cut"
done

# Fonts that are not installed (a font configuration without any): said once on standard
# error, naming them; the pictures are still made.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$scratch/nofonts.conf"
FONTCONFIG_FILE="$scratch/nofonts.conf" "$program" --months 1-2 --out ../fonts \
  >"$logs/stdout" 2>"$logs/stderr" || fail "run without fonts failed: $(cat "$logs/stderr")"
[ "$(grep -c 'フォントが見つからない' "$logs/stderr")" = 1 ] &&
  grep -q 'ＭＳ 明朝（IPAMincho）' "$logs/stderr" ||
  fail "missing fonts not told once: $(cat "$logs/stderr")"
[ -f ../fonts/2000-02.bmp ] || fail "run without fonts wrote no picture"
# The screen's size without a display: 1920x1080, and standard error says so.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --months 5-5 --size screen \
  --format png --out ../screen >"$logs/stdout" 2>"$logs/stderr" || fail "--size screen failed"
grep -qF "画面が見つからないので 1920x1080 で作ります" "$logs/stderr" ||
  fail "--size screen without a display said: $(cat "$logs/stderr")"
file ../screen/2000-05.png | grep_all -F "1920 x 1080" || fail "--size screen: $(file ../screen/*)"
# With a display: its screen's size, and nothing said.
if command -v xvfb-run >/dev/null; then
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" "$program" --months 5-5 \
    --size screen --format png --out ../screen-x >"$logs/stdout" 2>"$logs/stderr" ||
    fail "--size screen on a display failed: $(cat "$logs/stderr")"
  [ -s "$logs/stderr" ] && fail "--size screen on a display said: $(cat "$logs/stderr")"
  file ../screen-x/2000-05.png | grep_all -F "1280 x 1024" || fail "--size screen: $(file ../screen-x/*)"
fi

# Quiet: nothing at all on either stream.
"$program" --quiet --months 3-4 --format png --out ../out >"$logs/stdout" 2>&1 ||
  fail "quiet run failed"
[ -s "$logs/stdout" ] && fail "quiet run said: $(cat "$logs/stdout")"
[ -f ../out/2000-04.png ] || fail "quiet run wrote no 2000-04.png"

# On a terminal, a progress line for more than one month.
script -qec "'$program' --year 2031 --months 1-3 --format png --out ../out" /dev/null \
  >"$logs/tty" 2>&1 || fail "run on a terminal failed: $(cat "$logs/tty")"
grep -qF "3/3 2031-03.png" "$logs/tty" || fail "no progress line: $(cat -v "$logs/tty")"

leftovers=$(find "$scratch" -name '*.part')
[ -z "$leftovers" ] || fail "sibling files left: $leftovers"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all renderer command checks passed"
