#!/usr/bin/env bash
# The Debian package cpack makes: its files (the program, the renderer, the holiday command,
# the launcher, the data and the desktop files under /usr) and its dependencies (the Qt
# libraries, libical and the time zones, the fonts and Qt's Japanese texts).
# Usage: package_checks.sh BUILD_DIR
set -uo pipefail
# grep that reads all its input, so the writer of a pipe never dies of SIGPIPE under pipefail.
grep_all() { grep "$@" >/dev/null; }
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/checks.sh"
command -v dpkg-deb >/dev/null || { echo "missing dpkg-deb"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1
status=$?
[ $status = 0 ] || cat "$tmp/cpack.log"
check "cpack makes the package" $status
deb=$(ls "$tmp"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ]
check "a .deb file ($(basename "${deb:-none}"))" $?
[ -n "$deb" ] || { # The package as Debian's checker sees it: no error, no warning.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --display-level '>=warning' "$deb" >"$tmp/lintian.log" 2>&1
  status=$?
  cat "$tmp/lintian.log"
  check "lintian reports no error and no warning" $status
else
  check "lintian is installed (./test.sh installs it)" 1
fi

echo "$passes passed, $failures failed"; exit 1; }

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/files"
for f in /usr/bin/calcanvas /usr/bin/calcanvas-render /usr/bin/calcanvas-holidays \
  /usr/bin/calcanvas-start \
  /usr/share/calcanvas/data/DATA/COLOR.TXT /usr/share/calcanvas/data/DATA/YE4.EXZ \
  /usr/share/calcanvas/data/DATA/ADDITION_HOLIDAY_04.TXT /usr/share/calcanvas/data/BMP/A.BMP \
  /usr/share/calcanvas/data/BMP_01/A.BMP /usr/share/calcanvas/data/TMP/VALK_80_GA.TXT \
  /usr/share/applications/org.calcanvas.calcanvas.desktop \
  /usr/share/metainfo/org.calcanvas.calcanvas.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/org.calcanvas.calcanvas.svg \
  /usr/lib/systemd/user/calcanvas-wallpaper.service /usr/lib/systemd/user/calcanvas-wallpaper.timer \
  /usr/share/doc/calcanvas/copyright /usr/share/doc/calcanvas/changelog.gz \
  /usr/share/man/man1/calcanvas.1.gz /usr/share/man/man1/calcanvas-render.1.gz \
  /usr/share/man/man1/calcanvas-start.1.gz /usr/share/man/man1/calcanvas-holidays.1.gz \
  /usr/share/man/ja/man1/calcanvas.1.gz /usr/share/man/ja/man1/calcanvas-render.1.gz \
  /usr/share/man/ja/man1/calcanvas-start.1.gz /usr/share/man/ja/man1/calcanvas-holidays.1.gz \
  /usr/libexec/calcanvas/calcanvas-start-texts /usr/libexec/calcanvas/prepare-working-folder \
  /usr/share/icons/hicolor/16x16/apps/org.calcanvas.calcanvas.png \
  /usr/share/icons/hicolor/48x48/apps/org.calcanvas.calcanvas.png \
  /usr/share/icons/hicolor/256x256/apps/org.calcanvas.calcanvas.png; do
  grep -qx "$f" "$tmp/files"
  check "the package holds $f" $?
done
! grep -q '\.wants/' "$tmp/files"
check "the wallpaper timer is not enabled by the package" $?
! grep -v '^/usr/' "$tmp/files" | grep_all -v '^/$'
check "everything under /usr" $?

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6core6 libqt6gui6 libqt6widgets6 fonts-ipafont-gothic fonts-ipafont-mincho \
  fonts-motoya-l-cedar fonts-motoya-l-maruberi fonts-kouzan-mouhitsu fonts-aoyagi-kouzan-t \
  qt6-translations-l10n libical3 tzdata libqpdf29 libjpeg62-turbo; do
  echo "$depends" | tr ',' '\n' | grep_all "^ *$p\b"
  check "depends on $p" $?
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ]
check "built for this architecture" $?

# The package as Debian's checker sees it: no error, no warning.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --display-level '>=warning' "$deb" >"$tmp/lintian.log" 2>&1
  status=$?
  cat "$tmp/lintian.log"
  check "lintian reports no error and no warning" $status
else
  check "lintian is installed (./test.sh installs it)" 1
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
