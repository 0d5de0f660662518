#!/usr/bin/env bash
# Runs the built calcanvas-holidays as a command: help, version, each exit code with its
# one-line message, an import and a show, --add and remove, events, and no file left half
# written. Every run has a
# time limit: files that used to keep it busy for minutes, or blocked it, are among them.
# Usage: holidays_command_checks.sh PROGRAM DATA_DIR NATIONAL_CSV
set -uo pipefail
# grep that reads all its input, so the writer of a pipe never dies of SIGPIPE under pipefail.
grep_all() { grep "$@" >/dev/null; }
program=$(realpath "$1")
data=$(realpath "$2")
csv=$(realpath "$3")
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
cp -r "$data" "$scratch/w"
cd "$scratch/w" || exit 1
set3=DATA/ADDITION_HOLIDAY_03.TXT

# expect CODE MESSAGE ARGS...: the exit code, one line on standard error holding MESSAGE,
# nothing on standard output, set 3 untouched.
expect() {
  local code=$1 message=$2
  shift 2
  local before got
  before=$(md5sum <"$set3")
  timeout 60 "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  got=$?
  local what="calcanvas-holidays $*"
  [ "$got" -eq "$code" ] || fail "$what: exit $got, expected $code"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$what: not one line on stderr: $(cat "$scratch/err")"
  grep -qF -- "$message" "$scratch/err" || fail "$what: no '$message' in: $(cat "$scratch/err")"
  [ -s "$scratch/out" ] && fail "$what: wrote to stdout: $(cat "$scratch/out")"
  [ "$before" = "$(md5sum <"$set3")" ] || fail "$what: $set3 changed"
}

"$program" --help >"$scratch/out" && grep -q -- 'import FILE --set N' "$scratch/out" &&
  grep -q '終了コード' "$scratch/out" || fail "--help"
"$program" --version | grep_all -E '^calcanvas-holidays [0-9]' || fail "--version"

printf 'Dear all,\nthe shop is closed\non Mondays.\n' >../notes.txt
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:u1\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >../undated.ics
expect 2 "組は 1〜4 で指定してください: 5" import "$csv" --set 5
expect 2 "不明なオプションです: --sets" import "$csv" --sets 3
# "--" ends the options: a file whose name starts with a dash.
expect 4 "ファイルがありません: -gone.ics" import --set 3 -- -gone.ics
expect 3 "作業フォルダがありません" import "$csv" --set 3 --dir ../none
mkdir ../bare
expect 3 "DATA がありません" import "$csv" --set 3 --dir ../bare
expect 4 "ファイルがありません: ../missing.ics" import ../missing.ics --set 3
expect 5 "iCalendar でも祝日 CSV" import ../notes.txt --set 3
expect 6 "日付（DTSTART）がありません" import ../undated.ics --set 3
expect 7 "1800〜1900 年の日がありません" import "$csv" --set 3 --to 1900
# Files that ask for too much: one budget of a million steps for the whole file.
ics() { printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\n%b%bEND:VCALENDAR\r\n' "$1" "$2"; }
minutely=''
for i in $(seq 20); do
  minutely+="BEGIN:VEVENT\r\nUID:m$i\r\nDTSTART:20270101T000000Z\r\nRRULE:FREQ=MINUTELY;COUNT=4900000\r\nEND:VEVENT\r\n"
done
ics '' "$minutely" >../minutely.ics
expect 5 "上限の 1000000 回を超えました" import ../minutely.ics --set 3 --from 2027 --to 2027
daily=''
for i in $(seq 1000); do
  daily+="BEGIN:VEVENT\r\nUID:d$i\r\nDTSTART;VALUE=DATE:18000101\r\nRRULE:FREQ=DAILY\r\nEND:VEVENT\r\n"
done
ics '' "$daily" >../daily.ics
expect 5 "--from と --to で年を絞ってください" import ../daily.ics --set 3
ics 'BEGIN:VTIMEZONE\r\nTZID:X\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\nRRULE:FREQ=HOURLY\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n' \
  'BEGIN:VEVENT\r\nUID:t\r\nDTSTART;TZID=X:20270101T100000\r\nEND:VEVENT\r\n' >../hourly-zone.ics
expect 5 "時間帯「X」を読むうちに上限の" import ../hourly-zone.ics --set 3 --from 2027 --to 2027
# One SUMMARY line of 30 MB: read in one pass, in a moment.
{
  printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:s\r\nDTSTART;VALUE=DATE:20270105\r\nSUMMARY:'
  head -c 30000000 /dev/zero | tr '\0' a
  printf '\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n'
} >../long-line.ics
cp "$set3" ../set3.before
timeout 60 "$program" import ../long-line.ics --set 3 >"$scratch/out" 2>"$scratch/err" ||
  fail "a 30 MB line: exit $?: $(head -c 300 "$scratch/err")"
grep -qx '2027/1,5' <(tr -d '\r' <"$set3") || fail "a 30 MB line: its day is not in set 3"
cp ../set3.before "$set3"
rm -f ../long-line.ics ../daily.ics ../minutely.ics
# A FIFO where the calendar file or a set file should be is never opened (nothing would
# ever be read from it): said at once, the FIFO left as it is.
mkfifo ../pipe.ics
expect 4 "通常のファイルではありません" import ../pipe.ics --set 3
set2=DATA/ADDITION_HOLIDAY_02.TXT
mv "$set2" ../set2.txt
mkfifo "$set2"
timeout 60 "$program" import "$csv" --set 2 >"$scratch/out" 2>"$scratch/err"
code=$?
[ "$code" = 1 ] && grep -qF "は通常のファイルではありません" "$scratch/err" && [ -p "$set2" ] ||
  fail "a set file that is a FIFO: exit $code: $(cat "$scratch/err")"
rm "$set2" ../pipe.ics
mv ../set2.txt "$set2"
# A write that fails (the file-size limit fails it as a full disk does): set 3 stays.
(
  failures=0
  trap '' XFSZ
  ulimit -f 1
  expect 1 "前のファイルはそのままです" import "$csv" --set 3
  exit "$failures"
)
failures=$((failures + $?))

"$program" import "$csv" --set 3 >"$scratch/out" 2>"$scratch/err" || fail "import: $(cat "$scratch/err")"
grep -qF '1955/1/1〜2027/' "$scratch/out" || fail "import said: $(cat "$scratch/out")"
head -1 "$set3" | grep_all -F 'national_holidays_1955_2027.csv' || fail "heading: $(head -1 "$set3")"
"$program" show --set 3 --year 2027 >"$scratch/out" 2>"$scratch/err" || fail "show: $(cat "$scratch/err")"
[ "$(wc -l <"$scratch/out")" -eq 12 ] || fail "show: not 12 lines: $(cat "$scratch/out")"
grep -qx '2027/1,1,2,3,11' "$scratch/out" || fail "show January: $(head -1 "$scratch/out")"

# --add keeps set 4's national holidays beside a day of one's own; remove takes a year out.
ics '' 'BEGIN:VEVENT\r\nUID:s\r\nDTSTART;VALUE=DATE:20270203\r\nEND:VEVENT\r\n' >../setsubun.ics
set4=DATA/ADDITION_HOLIDAY_04.TXT
"$program" import ../setsubun.ics --set 4 --add >"$scratch/out" 2>"$scratch/err" ||
  fail "import --add: $(cat "$scratch/err")"
"$program" show --set 4 --year 2027 | grep_all -x '2027/2,3,11,23' || fail "--add: $(grep '^2027/2,' "$set4")"
"$program" remove --set 4 --from 2027 --to 2027 >"$scratch/out" 2>"$scratch/err" ||
  fail "remove: $(cat "$scratch/err")"
"$program" show --set 4 --year 2027 | grep_all -x '2027/2' || fail "remove left: $(grep '^2027/' "$set4")"
expect 7 "2027〜2027 年の日付つきの行がありません" remove --set 4 --from 2027 --to 2027

# Events: the birthdays of an address book, listed with the age; 29 February on the 28th
# in a common year.
expect 3 "予定のファイルがありません" events --year 2027
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:花子\r\nBDAY:1992-02-29\r\nEND:VCARD\r\n' >../family.vcf
expect 5 "--events で予定として取り込みます" import ../family.vcf --set 3
"$program" import ../family.vcf --events >"$scratch/out" 2>"$scratch/err" ||
  fail "import --events: $(cat "$scratch/err")"
"$program" events --year 2027 >"$scratch/out" 2>"$scratch/err" || fail "events: $(cat "$scratch/err")"
[ "$(cat "$scratch/out")" = '2027/2/28,花子 (35)' ] || fail "events: $(cat "$scratch/out")"
# A FIFO as the events file is never waited for.
rm DATA/EVENTS.TXT
mkfifo DATA/EVENTS.TXT
expect 3 "予定のファイルがありません" events --year 2027
expect 1 "は通常のファイルではありません" import ../family.vcf --events
[ -p DATA/EVENTS.TXT ] || fail "the events FIFO was replaced"
rm DATA/EVENTS.TXT
[ -z "$(find "$scratch" -name '*.part')" ] || fail "sibling files left"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all holidays command checks passed"
