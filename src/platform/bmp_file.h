// 24-bit BMP files: the layout every saved picture and snapshot uses.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace cc {

// The largest pictures read. A side of 32768 pixels is far beyond any camera's (the biggest
// make about 15000 x 11000) while a picture read a strip at a time costs memory only for
// one strip and a row of totals per side. A picture decoded whole, as a snapshot or the
// paste tool's picture at its own size, takes 4 bytes a pixel: at most 64 megapixels
// (256 MB, the allocation limit Qt's own readers keep too).
inline constexpr int kMaxPictureSide = 32768;
inline constexpr qint64 kMaxWholePicturePixels = 64LL << 20;

// The image as a 24-bit bottom-up BMP with the 14-byte file header and the 40-byte info
// header, rows padded to four bytes.
QByteArray encodeBmp24(const QImage& image);

// The same into `out`, whose memory is reused when it is large enough: a caller encoding
// picture after picture touches no fresh pages.
void encodeBmp24(const QImage& image, QByteArray& out);

class SiblingWriter;

// Writes the encoded image to a sibling file and renames it over the target, so the
// target is never left half-written. False when the file cannot be written.
bool writeBmp24(const QImage& image, const QString& hostPath);

// The encoded image into a sibling writer, which the caller commits. False when a write
// failed.
bool writeBmp24To(const QImage& image, SiblingWriter& file);

// Decodes exactly the layout encodeBmp24 writes, of exactly the given size, straight into
// the rows that row(y) hands out (y = 0 is the top). False, with nothing written, for
// anything else.
bool decodeBmp24Into(const QByteArray& bytes, int width, int height,
                     const std::function<QRgb*(int y)>& row);

// The same from an open file, read a few rows at a time into a small buffer (no mapping or
// copy of the whole file, whose fresh pages would each cost a fault).
bool readBmp24Into(QFile& file, int width, int height, const std::function<QRgb*(int y)>& row);

// A whole picture of that layout read from an open file the same way; a null image for
// anything else.
QImage readBmp24(QFile& file);

// Decodes exactly the layout encodeBmp24 writes (24-bit, uncompressed, 54-byte headers);
// a null image for anything else, which the general reader then handles.
QImage decodeBmp24Fast(const QByteArray& bytes);

// Where the rows of an uncompressed 24- or 32-bit BMP (any information header of 40 bytes or
// more) lie in its file, so it can be read a strip at a time.
struct PlainBmpLayout {
  int width = 0;
  int height = 0;  // always positive; topDown says which way the rows run
  bool topDown = false;
  int bytesPerPixel = 3;
  qint64 offset = 0;  // of the first row in the file
  qint64 stride = 0;  // bytes from one row to the next
};

// The layout when the header (the file's first bytes, at least 54 of them) describes such a
// picture and the file of fileSize bytes holds every row; nothing otherwise.
std::optional<PlainBmpLayout> plainBmpLayout(const QByteArray& header, qint64 fileSize);

}  // namespace cc
