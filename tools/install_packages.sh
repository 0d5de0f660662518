#!/usr/bin/env bash
# Installs the Debian packages calcanvas needs to build, run and test, when missing.
# Usage: tools/install_packages.sh run|test|fuzz
set -euo pipefail
purpose=${1:-run}

# GIO (libglib2.0-dev, found through pkg-config) sets GNOME-like wallpapers; libdeflate
# writes large PNG outputs; libqpdf sets the print boxes of PDF books; libjpeg-turbo decodes
# large JPEG photos at a reduced size a row at a time.
packages=(cmake g++ make pkg-config qt6-base-dev libglib2.0-dev libgl-dev libical-dev tzdata
  libdeflate-dev libqpdf-dev libjpeg62-turbo-dev fontconfig
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-motoya-l-cedar fonts-motoya-l-maruberi
  fonts-kouzan-mouhitsu fonts-aoyagi-kouzan-t qt6-translations-l10n
  qt6-l10n-tools help2man librsvg2-bin xdg-utils xdg-user-dirs
  # Photos: Qt's WebP and TIFF readers; libheif (with Debian's HEVC and AV1 decoders,
  # libde265 and dav1d/aom, which libheif1 depends on) for HEIC/HEIF and AVIF.
  qt6-image-formats-plugins libheif-dev)
# At build time qt6-l10n-tools compiles the command lines' translations, help2man makes the
# manual pages and librsvg2-bin draws the PNG icons; xdg-utils opens the picture folder
# from the save message, and xdg-user-dirs names the pictures folder the launcher links to.
if [ "$purpose" = test ]; then
  packages+=(libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick libx11-dev poppler-utils qpdf)
  # xmessage (a window of another program over the canvas in the real-window checks).
  packages+=(x11-utils)
  # The photo fixtures' generator and the tests that write photos: exiftool, heif-enc.
  packages+=(libimage-exiftool-perl libheif-examples)
  # Installing and packaging: the desktop-entry and metainfo validators, what cpack's
  # Debian generator calls (dpkg-shlibdeps, file) and Debian's package checker.
  packages+=(desktop-file-utils appstream dpkg-dev file lintian)
  # calcanvas-render --wallpaper against real desktop settings: a session bus, gsettings
  # and the desktop schemas, xfconf (its library is only a recommendation of the tools),
  # and systemd-analyze for the user units.
  packages+=(dbus libglib2.0-bin gsettings-desktop-schemas xfconf libxfconf-0-3 systemd)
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
