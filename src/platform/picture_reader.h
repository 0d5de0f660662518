// Pictures of every kind the program reads: BMP, and photos as cameras and phones keep
// them (JPEG, PNG, GIF's first frame, WebP, TIFF, HEIC/HEIF, AVIF). A photo comes upright
// (its EXIF orientation or its own transforms applied), in sRGB (an embedded ICC profile
// converted) and with its transparency.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/bmp_file.h"

namespace cc {

// The most bytes a pixel takes in the format a reader decodes into: four 32-bit floats (a
// floating-point TIFF). 16-bit photos take 8, all others 4.
inline constexpr int kMaxReaderBytesPerPixel = 16;

// The largest picture file read whole: the largest picture taken, stored uncompressed in the
// widest format, with room for its metadata.
inline constexpr qint64 kMaxPictureFileBytes =
    kMaxWholePicturePixels * kMaxReaderBytesPerPixel + (64LL << 20);

// The device's bytes from its start, no more than its size says (a file that grows while it
// is read is read as it was). Empty when it holds more than kMaxPictureFileBytes or the memory
// for them cannot be had. Pictures are read this way rather than through a mapping of the
// file, which would fault if the file were cut short while it is decoded.
QByteArray readWholePicture(QIODevice& device);

enum class PictureKind { Unknown, Bmp, Jpeg, Png, Gif, WebP, Tiff, Heif, Avif };

// The kind the file's first bytes (a dozen or more) say it is.
PictureKind pictureKindOf(const QByteArray& head);
// The kind its name's ending says it is.
PictureKind pictureKindOfName(const QString& name);
// "BMP", "JPEG", "HEIC", …; empty for Unknown.
QString pictureKindName(PictureKind kind);
// The patterns of the names the file list shows ("*.BMP", "*.jpg", …), matched in any case.
QStringList pictureNamePatterns();

struct PhotoHeader {
  PictureKind kind = PictureKind::Unknown;
  QSize size;    // upright, as shown; invalid when the header cannot be read
  QSize stored;  // as the pixels are stored, before turning
  bool alpha = false;
  QSize thumbnail;  // a HEIF picture's largest embedded thumbnail; invalid when none
};

// The name of Qt's reader of that kind ("jpeg", "png", "gif", "webp", "tiff"); null for the
// kinds Qt does not read here (BMP has a path of its own, HEIF and AVIF are libheif's).
const char* qtReaderFormat(PictureKind kind);

// The photo's bytes as Qt's reader of its kind is given them, once what they would make it
// do is checked (platform/photo_limits.h): a PNG's without its text chunks, the bytes
// themselves otherwise; empty for a TIFF whose tags take more than the file and a JPEG of
// more scans than its size allows.
QByteArray checkedForQtReader(const QByteArray& bytes);

// What a photo's header says (nothing is decoded). BMPs and unknown bytes give no size:
// their own readers answer for them.
PhotoHeader readPhotoHeader(const QByteArray& bytes);
// The same read from the device at its start: only what the header needs (a HEIF file whole,
// which libheif reads from memory).
PhotoHeader readPhotoHeader(QIODevice& device);

// True when the size is within what the program takes.
bool withinPictureLimits(QSize size);

// The photo decoded upright, in sRGB: RGB32, or ARGB32_Premultiplied when it has
// transparency. With a valid atLeast (upright) the decoder may give a smaller picture, no
// smaller than atLeast on either side, when it can make one for less (a JPEG's reduced-size
// decoding, a HEIC's thumbnail). Null for BMPs, for bytes that are no whole photo, for
// headers claiming more than the program takes (refused before anything is allocated) and
// for JPEGs of more scans than their size allows (jpegScansAllowed) and TIFFs whose tags'
// data adds up to more than the file (tiffTagsWithinFile). A PNG's text chunks are never
// read.
QImage decodePhoto(const QByteArray& bytes, QSize atLeast = QSize());

}  // namespace cc
