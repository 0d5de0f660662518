#!/usr/bin/env bash
# Installs what is missing, builds, prepares the working directory and starts calcanvas.
# Usage: ./run.sh [WORKING_DIRECTORY]   (default: work/ in this repository)
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
work=${1:-$top/work}

"$top/tools/install_packages.sh" run
"$top/tools/build.sh"

# Prepared as the installed launcher prepares its folder: files missing are copied from
# data/, what is there is kept, and a fresh folder opens on the coming month.
"$top/packaging/prepare-working-folder" "$top/data" "$work"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. To run without one, start it under a virtual X server:"
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' $0 $work"
  exit 1
fi
cd "$work"
exec "$top/build/calcanvas"
