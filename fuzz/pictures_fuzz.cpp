// Picture bytes through every reader: the decoder (our fast path, then Qt's reader), the
// photo readers (Qt's JPEG, PNG, GIF, WebP and TIFF readers, libheif) with their glue
// (orientation, colour profile, size checks, reduced-size decoding, a PNG's text chunks left
// out, a TIFF's tags added up, a JPEG's scans counted, 16-bit and floating-point pixels), the
// cache's whole, scaled and header-only reads of a file, and the BMP header probe. The first
// two bytes choose the size asked of the scaled read, small, so that both shrinking (read a
// strip at a time) and growing (Qt's smooth scale) are reached with small pictures and an
// input costs what decoding it costs, not a canvas-sized scale. The canvas and thumbnail
// sizes themselves are tried by the picture tests.
// A header that claims over 2^18 pixels (a megabyte decoded), yet no more than the program
// takes, only has its header read: decoding it would spend the run clearing and scaling
// memory that no code of ours walks (the biggest pictures the program takes are tried by the
// picture tests). Claims past the program's limits still go through every reader, which
// must refuse them before allocating anything.
#include <QSize>
#include <algorithm>

#include "files/picture_records.h"
#include "fuzz/fuzz_studio.h"
#include "platform/bmp_file.h"
#include "platform/photo_limits.h"
#include "platform/picture_reader.h"
#include "platform/pictures.h"

using namespace cc;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::EndOfInput done;
  fuzz::Taker in(data, size);
  const QSize asked(1 + in.take<std::uint8_t>() % 64, 1 + in.take<std::uint8_t>() % 64);
  const QByteArray bytes = in.rest();
  const QString name = QStringLiteral("BMP_01\\F.BMP");
  fuzz::put(name, bytes);
  fuzz::FuzzStudio& f = fuzz::freshStudio();
  const QString host = f.studio.dir.host(name);
  const BmpSize probe = pictureSize(f.studio, name);
  if (probe.length != bytes.size()) __builtin_trap();
  const QSize claimed = Pictures::naturalSize(host);
  const qint64 pixels = qint64(claimed.width()) * claimed.height();
  if (pixels > (1 << 18) && pixels <= kMaxWholePicturePixels &&
      std::max(claimed.width(), claimed.height()) <= kMaxPictureSide)
    return 0;

  // Text chunks left out once stay out: a second pass changes nothing.
  const QByteArray plain = pngWithoutText(bytes);
  if (pngWithoutText(plain) != plain) __builtin_trap();

  const QImage decoded = decodePicture(bytes);
  if (!decoded.isNull() && decoded.format() != QImage::Format_RGB32) __builtin_trap();
  const PhotoHeader photo = readPhotoHeader(bytes);
  if (photo.size.isValid() != photo.stored.isValid()) __builtin_trap();
  for (const QSize atLeast : {asked, QSize()}) {
    const QImage p = decodePhoto(bytes, atLeast);
    if (p.isNull()) continue;
    if (p.format() != QImage::Format_RGB32 && p.format() != QImage::Format_ARGB32_Premultiplied)
      __builtin_trap();
    if (!withinPictureLimits(p.size())) __builtin_trap();
  }

  const LoadedPicture whole = f.studio.pictures.load(host);
  if (whole.ok() != whole.error.isEmpty()) __builtin_trap();
  for (const QSize wanted : {asked, QSize()}) {  // the size chosen, the picture's own
    const LoadedPicture scaled = f.studio.pictures.scaled(host, wanted);
    if (scaled.ok() && wanted.isValid() && scaled.image.size() != wanted) __builtin_trap();
  }
  // Read again from the cache, which must give the same picture.
  const LoadedPicture again = f.studio.pictures.load(host);
  if (again.ok() != whole.ok()) __builtin_trap();
  return 0;
}
