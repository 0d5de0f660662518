// What a photo may make its reader do, checked before the reader gets it: a PNG's text
// chunks are left out (libpng would inflate each to megabytes and Qt copy it twice), a
// TIFF's tags are added up (libtiff reads and copies each one's data) and a JPEG's scans
// are counted (each one walks every block of the picture again).
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSize>

#include "platform/bmp_file.h"

namespace cc {

// The PNG without its text chunks (tEXt, zTXt, iTXt), every other chunk as it is; the
// bytes themselves (no copy) when it has none. A chunk that runs past the file's end is left
// out with all that follows (the reader refuses such a file, after allocating what the
// chunk claims).
QByteArray pngWithoutText(const QByteArray& png);

// The PNG's head as the reader needs it for the header, read from the device: its signature
// and critical chunks up to the first data chunk's length and type (a few hundred bytes).
QByteArray pngHeadWithoutText(QIODevice& device);

// Whether the data the tags of a TIFF's (or BigTIFF's) first directory point to adds up to no
// more than the file: tags sharing one stretch of a small file would have libtiff take
// gigabytes. True where the directory cannot be read (the reader refuses that itself).
bool tiffTagsWithinFile(QIODevice& device);

// Encoders write about ten scans (libjpeg's progression), the most elaborate scripts a few
// dozen. Each scan is decoded over the whole picture however few bytes it takes (some 50 ms
// for 64 megapixels), so a JPEG may have at most kMaxJpegScans, and a big one no more scans
// than cover kMaxJpegScanPixels: 64 of the largest picture.
inline constexpr int kMaxJpegScans = 256;
inline constexpr qint64 kMaxJpegScanPixels = 64 * kMaxWholePicturePixels;

// The scans a JPEG of that stored size may have.
int jpegScansAllowed(QSize stored);

// Whether the JPEG has no more scans than the size its frame header gives allows.
bool jpegScansWithinLimits(const QByteArray& jpeg);

// The scans (start-of-scan markers) of the JPEG's first picture, found by walking its
// markers as a decoder does: segments by their lengths, scan data up to the next marker.
// Markers inside a segment (an EXIF thumbnail's) do not count.
int jpegScanCount(const QByteArray& jpeg);

}  // namespace cc
