#!/usr/bin/env bash
# Writes the small photo fixtures of tests/data/photos/, one per kind the program reads
# besides BMP, with Debian's tools (ImageMagick, exiftool, libheif's encoder; its AV1 encoder
# takes 4:2:2 here, where 4:2:0 and 4:4:4 stop on an assertion).
# Each is 16 x 8 pixels as stored: the left half red, the right half blue. The JPEG says by
# its EXIF orientation (6) that it is shown turned a quarter clockwise, so it is seen
# 8 x 16 with red on top; the PNG and the WebP have a fully transparent right half.
# Usage: gen/make_photo_fixtures.sh [OUT]   (default tests/data/photos)
set -euo pipefail
out=${1:-$(dirname "$0")/../tests/data/photos}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

convert -size 8x8 xc:'#FF0000' -size 8x8 xc:'#0000FF' +append "PNG24:$tmp/halves.png"
convert -size 8x8 xc:'#FF0000' -size 8x8 xc:none +append "$tmp/alpha.png"

convert "$tmp/halves.png" -strip -quality 95 "$out/photo.jpg"
exiftool -q -overwrite_original -n -Orientation=6 "$out/photo.jpg"
convert "$tmp/alpha.png" -strip "PNG32:$out/photo.png"
convert "$tmp/halves.png" -strip "$out/photo.gif"
convert "$tmp/alpha.png" -strip -define webp:lossless=true "$out/photo.webp"
convert "$tmp/halves.png" -strip -compress none "$out/photo.tiff"
heif-enc -q 95 -o "$out/photo.heic" "$tmp/halves.png" >/dev/null
heif-enc -A -p chroma=422 -q 95 -o "$out/photo.avif" "$tmp/halves.png" >/dev/null
