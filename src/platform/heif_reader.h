// HEIF pictures (HEIC from phones, AVIF) through libheif and the decoders Debian builds it
// with. The picture comes upright (the file's own rotation, mirror and crop applied) and in
// sRGB when the file names another colour space.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace cc {

struct HeifHeader {
  QSize size;  // upright, as shown; invalid when the file is no HEIF picture libheif reads
  bool alpha = false;
  QSize thumbnail;  // the largest embedded thumbnail's, invalid when there is none
};

// The primary picture's size and whether it has transparency, from the file's boxes alone
// (nothing is decoded).
HeifHeader readHeifHeader(const QByteArray& bytes);

// The primary picture decoded: RGB32, or ARGB32_Premultiplied when it has transparency. With
// a valid atLeast, an embedded thumbnail at least that big on both sides is decoded instead.
// Null when the file cannot be read or is bigger than the program takes.
QImage decodeHeif(const QByteArray& bytes, QSize atLeast = QSize());

}  // namespace cc
