#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/install_packages.sh" test
"$top/tools/build.sh"
cd "$top/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
