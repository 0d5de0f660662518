#!/usr/bin/env bash
# Installs what is missing, builds, prepares the working directory and starts calcanvas.
# Usage: ./run.sh [WORKING_DIRECTORY]   (default: work/ in this repository)
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
work=${1:-$top/work}

"$top/tools/install_packages.sh" run
"$top/tools/build.sh"

# Fill the working directory from data/ where files are missing; keep what is there.
mkdir -p "$work"
cp -r -n "$top/data/." "$work/"
mkdir -p "$work/TMP" "$work/BMP" "$work/DATA"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. To run without one, start it under a virtual X server:"
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' $0 $work"
  exit 1
fi
cd "$work"
exec "$top/build/calcanvas"
