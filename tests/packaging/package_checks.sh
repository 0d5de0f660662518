#!/usr/bin/env bash
# The Debian package cpack makes: its files (the program, the renderer, the holiday command,
# the launcher, the data and the desktop files under /usr) and its dependencies (the Qt
# libraries, libical and the time zones, the fonts and Qt's Japanese texts).
# Usage: package_checks.sh BUILD_DIR
set -uo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
passes=0
check() {  # check NAME STATUS
  if [ "$2" = 0 ]; then passes=$((passes + 1)); echo "ok: $1"; else failures=$((failures + 1)); echo "FAIL: $1"; fi
}
command -v dpkg-deb >/dev/null || { echo "missing dpkg-deb"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1
status=$?
[ $status = 0 ] || cat "$tmp/cpack.log"
check "cpack makes the package" $status
deb=$(ls "$tmp"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ]
check "a .deb file ($(basename "${deb:-none}"))" $?
[ -n "$deb" ] || { echo "$passes passed, $failures failed"; exit 1; }

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/files"
for f in /usr/bin/calcanvas /usr/bin/calcanvas-render /usr/bin/calcanvas-holidays \
  /usr/bin/calcanvas-start \
  /usr/share/calcanvas/data/DATA/COLOR.TXT /usr/share/calcanvas/data/DATA/YE4.EXZ \
  /usr/share/calcanvas/data/DATA/ADDITION_HOLIDAY_04.TXT /usr/share/calcanvas/data/BMP/A.BMP \
  /usr/share/calcanvas/data/BMP_01/A.BMP /usr/share/calcanvas/data/TMP/VALK_80_GA.TXT \
  /usr/share/applications/org.calcanvas.calcanvas.desktop \
  /usr/share/metainfo/org.calcanvas.calcanvas.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/org.calcanvas.calcanvas.svg; do
  grep -qx "$f" "$tmp/files"
  check "the package holds $f" $?
done
! grep -v '^/usr/' "$tmp/files" | grep -qv '^/$'
check "everything under /usr" $?

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6core6 libqt6gui6 libqt6widgets6 fonts-ipafont-gothic fonts-ipafont-mincho \
  fonts-motoya-l-cedar fonts-motoya-l-maruberi fonts-kouzan-mouhitsu fonts-aoyagi-kouzan-t \
  qt6-translations-l10n libical3 tzdata; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$p\b"
  check "depends on $p" $?
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ]
check "built for this architecture" $?

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
