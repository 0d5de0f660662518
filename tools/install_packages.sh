#!/usr/bin/env bash
# Installs the Debian packages calcanvas needs to build, run and test, when missing.
# Usage: tools/install_packages.sh run|test|fuzz
set -euo pipefail
purpose=${1:-run}

packages=(cmake g++ make qt6-base-dev libgl-dev fontconfig
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-motoya-l-cedar fonts-motoya-l-maruberi
  fonts-kouzan-mouhitsu fonts-aoyagi-kouzan-t qt6-translations-l10n
  # Photos: Qt's WebP and TIFF readers; libheif (with Debian's HEVC and AV1 decoders,
  # libde265 and dav1d/aom, which libheif1 depends on) for HEIC/HEIF and AVIF.
  qt6-image-formats-plugins libheif-dev)
if [ "$purpose" = test ]; then
  packages+=(libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick)
  # The photo fixtures' generator and the tests that write photos: exiftool, heif-enc.
  packages+=(libimage-exiftool-perl libheif-examples)
  # Installing and packaging: the desktop-entry and metainfo validators, the icon's
  # renderer, and what cpack's Debian generator calls (dpkg-shlibdeps, file).
  packages+=(desktop-file-utils appstream librsvg2-bin dpkg-dev file)
fi

if [ "$purpose" = fuzz ]; then
  # The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
if ! command -v apt-get >/dev/null; then
  echo "apt-get not found: install these packages by hand: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq || { echo "apt-get update failed" >&2; exit 1; }
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
  { echo "Could not install: ${missing[*]}" >&2; exit 1; }
