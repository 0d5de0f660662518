#include "platform/picture_reader.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QTransform>
#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/bmp_file.h"
#include "platform/heif_reader.h"
#include "platform/jpeg_rows.h"
#include "platform/photo_limits.h"

namespace cc {
namespace {

bool startsWith(const QByteArray& b, const char* magic, int at = 0) {
  const int n = static_cast<int>(qstrlen(magic));
  return b.size() >= at + n && std::equal(magic, magic + n, b.constData() + at);
}

// An ISO base-media file ("....ftyp") whose brand is one of HEIF's or AVIF's.
PictureKind isoKind(const QByteArray& b) {
  if (!startsWith(b, "ftyp", 4) || b.size() < 12) return PictureKind::Unknown;
  const QByteArray brand = b.mid(8, 4);
  if (brand == "avif" || brand == "avis") return PictureKind::Avif;
  for (const char* heif : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"})
    if (brand == heif) return PictureKind::Heif;
  return PictureKind::Unknown;
}

bool turnsSideways(QImageIOHandler::Transformations t) {
  return t.testFlag(QImageIOHandler::TransformationRotate90);
}

QSize transposedIf(bool yes, QSize s) {
  return yes ? s.transposed() : s;
}

// Qt's readers refuse a picture whose pixels take more than the process's allocation limit
// (128 MB by default) in the format they decode into. The program takes kMaxWholePicturePixels
// in any format: 4 bytes a pixel, or 8 and 16 for 16-bit and floating-point photos, which are
// brought to 8 bits a channel once read. The limit is Qt's one for the process, so it is set
// for one read only.
class AllocationLimit {
 public:
  explicit AllocationLimit(QImage::Format format) : kept_(QImageReader::allocationLimit()) {
    // A reader that cannot tell its format before reading gives an invalid one.
    const bool known = format > QImage::Format_Invalid && format < QImage::NImageFormats;
    const int bytes = known ? int(QImage::toPixelFormat(format).bitsPerPixel() / 8) : 4;
    QImageReader::setAllocationLimit(
        int((kMaxWholePicturePixels * std::clamp(bytes, 4, kMaxReaderBytesPerPixel)) >> 20));
  }
  ~AllocationLimit() { QImageReader::setAllocationLimit(kept_); }
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

 private:
  int kept_;
};

// The stored picture as it is shown: mirrored first, then turned a quarter clockwise, as
// the EXIF orientations are defined.
QImage upright(QImage image, QImageIOHandler::Transformations turn) {
  const bool mirror = turn.testFlag(QImageIOHandler::TransformationMirror);
  const bool flip = turn.testFlag(QImageIOHandler::TransformationFlip);
  if (mirror || flip) image = image.mirrored(mirror, flip);
  if (turnsSideways(turn)) image = image.transformed(QTransform().rotate(90));
  return image;
}

}  // namespace

const char* qtReaderFormat(PictureKind kind) {
  switch (kind) {
    case PictureKind::Jpeg:
      return "jpeg";
    case PictureKind::Png:
      return "png";
    case PictureKind::Gif:
      return "gif";
    case PictureKind::WebP:
      return "webp";
    case PictureKind::Tiff:
      return "tiff";
    default:
      return nullptr;
  }
}

PictureKind pictureKindOf(const QByteArray& head) {
  if (startsWith(head, "BM")) return PictureKind::Bmp;
  if (startsWith(head, "\xFF\xD8\xFF")) return PictureKind::Jpeg;
  if (startsWith(head, "\x89PNG\r\n\x1A\n")) return PictureKind::Png;
  if (startsWith(head, "GIF87a") || startsWith(head, "GIF89a")) return PictureKind::Gif;
  if (startsWith(head, "RIFF") && startsWith(head, "WEBP", 8)) return PictureKind::WebP;
  if (startsWith(head, "II*") || startsWith(head, "MM")) {
    if (head.size() >= 4 && (head[2] == '*' || (head[2] == 0 && head[3] == '*')))
      return PictureKind::Tiff;
  }
  // BigTIFF, whose offsets take 8 bytes.
  if (head.size() >= 4 && ((startsWith(head, "II+") && head[3] == 0) ||
                           (startsWith(head, "MM") && head[2] == 0 && head[3] == '+')))
    return PictureKind::Tiff;
  return isoKind(head);
}

PictureKind pictureKindOfName(const QString& name) {
  const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1).toLower();
  if (suffix == QLatin1String("bmp")) return PictureKind::Bmp;
  if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return PictureKind::Jpeg;
  if (suffix == QLatin1String("png")) return PictureKind::Png;
  if (suffix == QLatin1String("gif")) return PictureKind::Gif;
  if (suffix == QLatin1String("webp")) return PictureKind::WebP;
  if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff")) return PictureKind::Tiff;
  if (suffix == QLatin1String("heic") || suffix == QLatin1String("heif")) return PictureKind::Heif;
  if (suffix == QLatin1String("avif")) return PictureKind::Avif;
  return PictureKind::Unknown;
}

QString pictureKindName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Bmp:
      return QStringLiteral("BMP");
    case PictureKind::Jpeg:
      return QStringLiteral("JPEG");
    case PictureKind::Png:
      return QStringLiteral("PNG");
    case PictureKind::Gif:
      return QStringLiteral("GIF");
    case PictureKind::WebP:
      return QStringLiteral("WebP");
    case PictureKind::Tiff:
      return QStringLiteral("TIFF");
    case PictureKind::Heif:
      return QStringLiteral("HEIC");
    case PictureKind::Avif:
      return QStringLiteral("AVIF");
    case PictureKind::Unknown:
      break;
  }
  return {};
}

QStringList pictureNamePatterns() {
  return {QStringLiteral("*.BMP"),  QStringLiteral("*.jpg"),  QStringLiteral("*.jpeg"),
          QStringLiteral("*.png"),  QStringLiteral("*.webp"), QStringLiteral("*.tif"),
          QStringLiteral("*.tiff"), QStringLiteral("*.heic"), QStringLiteral("*.heif"),
          QStringLiteral("*.avif"), QStringLiteral("*.gif")};
}

bool withinPictureLimits(QSize size) {
  const qint64 w = std::abs(qint64(size.width())), h = std::abs(qint64(size.height()));
  return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide &&
         w * h <= kMaxWholePicturePixels;
}

QByteArray checkedForQtReader(const QByteArray& bytes) {
  const PictureKind kind = pictureKindOf(bytes.left(16));
  if (kind == PictureKind::Png) return pngWithoutText(bytes);
  if (kind == PictureKind::Jpeg && !jpegScansWithinLimits(bytes)) return {};
  if (kind == PictureKind::Tiff) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!tiffTagsWithinFile(buffer)) return {};
  }
  return bytes;
}

QByteArray readWholePicture(QIODevice& device) {
  const qint64 size = device.size();
  if (size > kMaxPictureFileBytes || !device.seek(0)) return {};
  try {
    return device.read(size);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

PhotoHeader readPhotoHeader(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return readPhotoHeader(buffer);
}

PhotoHeader readPhotoHeader(QIODevice& device) {
  PhotoHeader header;
  if (!device.seek(0)) return header;
  header.kind = pictureKindOf(device.peek(16));
  if (header.kind == PictureKind::Heif || header.kind == PictureKind::Avif) {
    const HeifHeader heif = readHeifHeader(readWholePicture(device));
    header.size = header.stored = heif.size;
    header.alpha = heif.alpha;
    header.thumbnail = heif.thumbnail;
    return header;
  }
  const char* format = qtReaderFormat(header.kind);
  if (format == nullptr) return header;
  if (header.kind == PictureKind::Tiff && !tiffTagsWithinFile(device)) return header;
  device.seek(0);
  // A PNG's reader is given its head without the text chunks, which it would inflate; the
  // others read what they need from the device itself.
  QBuffer head;
  QIODevice* from = &device;
  if (header.kind == PictureKind::Png) {
    head.setData(pngHeadWithoutText(device));
    head.open(QIODevice::ReadOnly);
    from = &head;
  }
  QImageReader reader(from, format);
  header.stored = reader.size();
  if (!header.stored.isValid()) return header;
  header.size = transposedIf(turnsSideways(reader.transformation()), header.stored);
  return header;
}

QImage decodePhoto(const QByteArray& bytes, QSize atLeast) {
  const PictureKind kind = pictureKindOf(bytes.left(16));
  QImage image;
  if (kind == PictureKind::Heif || kind == PictureKind::Avif) {
    image = decodeHeif(bytes, atLeast);
  } else {
    const char* format = qtReaderFormat(kind);
    if (format == nullptr) return {};
    QBuffer buffer;
    buffer.setData(checkedForQtReader(bytes));
    if (buffer.data().isEmpty()) return {};
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // A header may claim any size; what the program does not take is refused before
    // anything is allocated for it.
    const QSize stored = reader.size();
    if (!withinPictureLimits(stored)) return {};
    // Only the PNG and TIFF readers decode into wider formats (and only they say theirs
    // reliably before reading).
    const bool deep = kind == PictureKind::Png || kind == PictureKind::Tiff;
    const AllocationLimit limit(deep ? reader.imageFormat() : QImage::Format_RGB32);
    if (kind == PictureKind::Jpeg) {
      // libjpeg fills a scan cut short with grey and only warns: a JPEG with no end marker
      // after its first scan is refused.
      const qsizetype scan = bytes.indexOf("\xFF\xDA");
      if (scan < 0 || bytes.lastIndexOf("\xFF\xD9") < scan) return {};
    }
    // Turned here, after the colour conversion: Qt's own turning drops the colour space.
    reader.setAutoTransform(false);
    const QImageIOHandler::Transformations turn = reader.transformation();
    if (kind == PictureKind::Jpeg && atLeast.isValid()) {
      const QSize reduced = jpegReducedSize(stored, transposedIf(turnsSideways(turn), atLeast));
      if (reduced.isValid()) reader.setScaledSize(reduced);
    }
    image = reader.read();
    if (image.isNull() || !withinPictureLimits(image.size())) return {};
    const bool alpha = image.hasAlphaChannel();
    image.convertTo(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Colours as other viewers show them: a picture that carries its own profile is
    // converted to sRGB.
    const QColorSpace space = image.colorSpace();
    if (space.isValid() && !space.iccProfile().isEmpty() && space != QColorSpace(QColorSpace::SRgb))
      image.convertToColorSpace(QColorSpace::SRgb);
    if (alpha) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return upright(std::move(image), turn);
  }
  if (image.isNull() || !withinPictureLimits(image.size())) return {};
  return image;
}

}  // namespace cc
