#!/usr/bin/env bash
# The systemd user units of the monthly wallpaper, checked by systemd-analyze verify; the
# timer's calendar; the service's command finding the working folder as the launcher does.
# Usage: unit_checks.sh PACKAGING_DIR
# Exit 77 (skipped) where systemd-analyze cannot run.
set -uo pipefail
# grep that reads all its input, so the writer of a pipe never dies of SIGPIPE under pipefail.
grep_all() { grep "$@" >/dev/null; }
packaging=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
command -v systemd-analyze >/dev/null || { echo "SKIP: systemd-analyze is not installed (systemd)"; exit 77; }
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

mkdir -p "$tmp/units" "$tmp/runtime" "$tmp/bin"
chmod 700 "$tmp/runtime"
cp "$packaging/calcanvas-wallpaper.service" "$packaging/calcanvas-wallpaper.timer" "$tmp/units/"

# The service's command as systemd runs it ($$ is a dollar sign, %h the home folder, the
# words split as a shell splits them), with a calcanvas-render on PATH that prints its
# arguments: the folder is an absolute XDG_DATA_HOME's, else ~/.local/share's, whatever the
# name holds.
command=$(sed -n 's/^ExecStart=//p' "$packaging/calcanvas-wallpaper.service" |
  sed -e 's/\$\$/$/g' -e 's|%h|/home/u|g')
eval "words=($command)"
printf '#!/bin/sh\nprintf "%%s|" "$@"\n' >"$tmp/bin/calcanvas-render"
chmod +x "$tmp/bin/calcanvas-render"
while IFS='|' read -r data expected; do
  got=$(env -u XDG_DATA_HOME ${data:+XDG_DATA_HOME="$data"} HOME=/home/u PATH="$tmp/bin:$PATH" \
    "${words[@]}")
  [ "$got" = "--dir|$expected|--wallpaper|" ] || fail "XDG_DATA_HOME=$data: $got"
done <<'CASES'
|/home/u/.local/share/calcanvas
/d/my "data" $(x) 100%|/d/my "data" $(x) 100%/calcanvas
relative/share|/home/u/.local/share/calcanvas
CASES

XDG_RUNTIME_DIR=$tmp/runtime systemd-analyze verify --user \
  "$tmp/units/calcanvas-wallpaper.service" "$tmp/units/calcanvas-wallpaper.timer" >"$tmp/verify.log" 2>&1
status=$?
if grep -qE "Failed to (initialize manager|lookup RuntimeDirectory)|Operation not permitted" "$tmp/verify.log" &&
  [ $status != 0 ]; then
  echo "SKIP: systemd-analyze cannot run here: $(head -1 "$tmp/verify.log")"
  exit 77
fi
[ $status = 0 ] && [ ! -s "$tmp/verify.log" ] || fail "systemd-analyze verify: $(cat "$tmp/verify.log")"

# The first of every month at 00:05, caught up after a machine was off.
next=$(systemd-analyze calendar --iterations=2 --base-time='2027-01-15 12:00' '*-*-01 00:05' 2>&1)
echo "$next" | grep_all 'Next elapse: .* 2027-02-01 00:05:00' &&
  echo "$next" | grep_all 'Iter. #2: .* 2027-03-01 00:05:00' || fail "calendar: $next"
grep -qx 'OnCalendar=\*-\*-01 00:05' "$packaging/calcanvas-wallpaper.timer" &&
  grep -qx 'Persistent=true' "$packaging/calcanvas-wallpaper.timer" || fail "timer settings"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the wallpaper units verify"
