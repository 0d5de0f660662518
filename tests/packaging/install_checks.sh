#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the files land where desktops look for them, the
# desktop entry and the metainfo pass their validators, the icon is a picture, and the
# entry's command is the installed launcher. Usage: install_checks.sh BUILD_DIR
set -uo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/checks.sh"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "missing $tool (./test.sh installs it)"; exit 1; }
done

root=$tmp/root
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1
check "cmake --install" $?

id=org.calcanvas.calcanvas
for f in bin/calcanvas bin/calcanvas-render bin/calcanvas-holidays bin/calcanvas-start; do
  [ -x "$prefix/$f" ]
  check "$f installed and executable" $?
done
for f in share/calcanvas/data/DATA/COLOR.TXT share/calcanvas/data/DATA/YE1.EXZ \
  share/calcanvas/data/DATA/ADDITION_HOLIDAY_04.TXT share/calcanvas/data/BMP/A.BMP \
  share/calcanvas/data/BMP_01/A.BMP share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  [ -s "$prefix/$f" ]
  check "$f installed" $?
done

desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1)
check "desktop-file-validate${out:+: $out}" "$([ -z "$out" ]; echo $?)"
exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_cmd" ]
check "the entry starts the installed $exec_cmd" $?
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ]
check "the entry's icon is the installed one" $?

metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$tmp/validate.log" 2>&1
status=$?
cat "$tmp/validate.log"
check "appstreamcli validate" $status
# The tree as a whole: the metainfo's launchable names the installed desktop entry.
appstreamcli validate-tree --no-net "$root" >"$tmp/tree.log" 2>&1
status=$?
cat "$tmp/tree.log"
check "appstreamcli validate-tree" $status
grep -q "release version=\"$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")\"" "$metainfo"
check "the metainfo's release is the project version" $?

if command -v rsvg-convert >/dev/null; then
  rsvg-convert -w 64 -h 64 "$prefix/share/icons/hicolor/scalable/apps/$id.svg" -o "$tmp/icon.png"
  check "the icon renders" $?
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
