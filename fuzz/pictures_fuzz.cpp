// Picture bytes through every reader: the decoder (our fast path, then Qt's reader), the
// cache's whole, scaled and header-only reads of a file, and the BMP header probe.
#include <QSize>

#include "files/picture_records.h"
#include "fuzz/fuzz_studio.h"
#include "platform/pictures.h"

using namespace cc;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const QImage decoded = decodePicture(bytes);
  if (!decoded.isNull() && decoded.format() != QImage::Format_RGB32) __builtin_trap();

  const QString name = QStringLiteral("BMP_01\\F.BMP");
  fuzz::put(name, bytes);
  fuzz::FuzzStudio& f = fuzz::freshStudio();
  const QString host = f.studio.dir.host(name);
  const LoadedPicture whole = f.studio.pictures.load(host);
  if (whole.ok() != whole.error.isEmpty()) __builtin_trap();
  // The sizes the program asks for: the canvas, a thumbnail, an odd shape, the picture's own.
  for (const QSize wanted : {QSize(1024, 768), QSize(160, 120), QSize(7, 33), QSize()}) {
    const LoadedPicture scaled = f.studio.pictures.scaled(host, wanted);
    if (scaled.ok() && wanted.isValid() && scaled.image.size() != wanted) __builtin_trap();
  }
  // Read again from the cache, which must give the same picture.
  const LoadedPicture again = f.studio.pictures.load(host);
  if (again.ok() != whole.ok()) __builtin_trap();
  Pictures::naturalSize(host);
  const BmpSize probe = BMP_SIZE(f.studio, name);
  if (probe.length != static_cast<qint64>(size)) __builtin_trap();
  return 0;
}
