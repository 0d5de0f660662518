// A JPEG shrunk on its way out of libjpeg: decoded at the reduced size its DCT scaling gives
// (eighths of a side) and handed a row at a time to the area shrinker, so that no picture
// of the decoded size is ever held or converted.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

namespace cc {

// The reduced size a JPEG decoder makes when asked for it: eighths of the stored size, the
// fewest that still cover atLeast (stored orientation) on both sides. Invalid when only
// the whole picture covers it.
QSize jpegReducedSize(QSize stored, QSize atLeast);

// The JPEG shrunk to size by area averages from its reduced decoding: the same pixels as
// decodePhoto(bytes, size) shrunk by AreaShrinker. Nothing when the bytes are not such a
// JPEG or not one it takes (a colour profile, a turn or mirror in its EXIF, colours other
// than YCbCr, a size that needs no shrinking, a decoding libjpeg stops): the caller reads
// those as before.
std::optional<QImage> shrinkJpegRows(const QByteArray& bytes, QSize size);

// A JPEG that a PDF page can hold as it is, its data untouched: 8-bit YCbCr in three
// components or grey in one, no colour profile, stored upright, within the picture limits
// and not refused by the decoder's checks. Its stored size and components.
struct PlainJpeg {
  QSize size;
  int components = 3;
};
std::optional<PlainJpeg> plainJpeg(const QByteArray& bytes);

}  // namespace cc
