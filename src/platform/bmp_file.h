// 24-bit BMP files: the layout every saved picture and snapshot uses.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

namespace cc {

// The image as a 24-bit bottom-up BMP with the 14-byte file header and the 40-byte info
// header, rows padded to four bytes.
QByteArray encodeBmp24(const QImage& image);

// Writes the bytes to a sibling file and renames it over the target, so the target is
// never left half-written; the sibling is removed when that fails. No flush to disk. False
// when the file cannot be written.
bool writeFileReplacing(const QByteArray& bytes, const QString& hostPath);

// Writes the encoded image with writeFileReplacing.
bool writeBmp24(const QImage& image, const QString& hostPath);

// Decodes exactly the layout encodeBmp24 writes, of exactly the given size, straight into
// the rows that row(y) hands out (y = 0 is the top). False, with nothing written, for
// anything else.
bool decodeBmp24Into(const QByteArray& bytes, int width, int height,
                     const std::function<QRgb*(int y)>& row);

// Decodes exactly the layout encodeBmp24 writes (24-bit, uncompressed, 54-byte headers);
// a null image for anything else, which the general reader then handles.
QImage decodeBmp24Fast(const QByteArray& bytes);

}  // namespace cc
