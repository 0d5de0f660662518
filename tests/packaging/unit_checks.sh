#!/usr/bin/env bash
# The systemd user units of the monthly wallpaper, checked by systemd-analyze verify, and
# the timer's calendar. Usage: unit_checks.sh PACKAGING_DIR RENDER_PROGRAM
# Exit 77 (skipped) where systemd-analyze cannot run.
set -uo pipefail
packaging=$(realpath "$1")
program=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
command -v systemd-analyze >/dev/null || { echo "SKIP: systemd-analyze is not installed (systemd)"; exit 77; }
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# systemd finds the bare calcanvas-render of ExecStart in its own search path, where the
# package installs it; here it is the built one, by its full path.
mkdir -p "$tmp/units" "$tmp/runtime"
chmod 700 "$tmp/runtime"
sed "s|^ExecStart=calcanvas-render |ExecStart=$program |" "$packaging/calcanvas-wallpaper.service" \
  >"$tmp/units/calcanvas-wallpaper.service"
cp "$packaging/calcanvas-wallpaper.timer" "$tmp/units/"
grep -q "^ExecStart=$program --dir %h/.local/share/calcanvas --wallpaper$" \
  "$tmp/units/calcanvas-wallpaper.service" || fail "ExecStart: $(grep ExecStart "$packaging/calcanvas-wallpaper.service")"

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
echo "$next" | grep -q 'Next elapse: .* 2027-02-01 00:05:00' &&
  echo "$next" | grep -q 'Iter. #2: .* 2027-03-01 00:05:00' || fail "calendar: $next"
grep -qx 'OnCalendar=\*-\*-01 00:05' "$packaging/calcanvas-wallpaper.timer" &&
  grep -qx 'Persistent=true' "$packaging/calcanvas-wallpaper.timer" || fail "timer settings"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the wallpaper units verify"
