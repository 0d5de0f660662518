#include "platform/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/area_shrink.h"
#include "platform/bmp_file.h"
#include "platform/canvas.h"
#include "platform/jpeg_rows.h"
#include "platform/picture_reader.h"
#include "platform/regular_file.h"

namespace cc {
namespace {

quint32 le(const QByteArray& bytes, int at, int count) {
  quint32 v = 0;
  for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<uchar>(bytes[at + i]);
  return v;
}

// A BMP that stops before its headers end or before its pixels begin, or an uncompressed
// one whose pixel rows stop before the last one. The general reader takes what is missing
// as zeros and reports nothing (a 28-byte file was read as 1280 x 14592 pixels), so this is
// checked here, before it reads.
bool bmpCutShort(const QByteArray& bytes) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  if (bytes.size() < 18) return true;  // not even the info header's length
  if (bytes.size() < 14 + qint64(le(bytes, 14, 4)) || bytes.size() <= qint64(le(bytes, 10, 4)))
    return true;
  if (bytes.size() < 54) return false;
  const quint32 compression = le(bytes, 30, 4);
  if (le(bytes, 14, 4) < 40 || (compression != 0 && compression != 3)) return false;
  // Sides count by their size; a row is at most 2^47 bytes, and the whole is compared in
  // double, since rows times height may pass what 64 bits hold.
  const qint64 width = std::abs(qint64(static_cast<qint32>(le(bytes, 18, 4))));
  const qint64 height = std::abs(qint64(static_cast<qint32>(le(bytes, 22, 4))));
  const qint64 stride = (width * le(bytes, 28, 2) + 31) / 32 * 4;
  return double(bytes.size()) < double(le(bytes, 10, 4)) + double(stride) * double(height);
}

// Qt's readers are chosen by their content here, and there are more of them than the kinds
// the program reads: the one chosen may read a BMP, a photo of the kind its own first bytes
// say (whose bytes checkedForQtReader has seen) or a plain raster. An icon's or an MNG's
// reader would read the PNGs inside it with their text, a JPEG's reader a JPEG whose scans
// nobody counted.
bool readableByContent(const QByteArray& format, PictureKind kind) {
  static const char* const kPlainRasters[] = {"bmp", "ppm", "pgm", "pbm",
                                              "xbm", "xpm", "tga", "wbmp"};
  for (const char* plain : kPlainRasters)
    if (format == plain) return true;
  return qtReaderFormat(kind) != nullptr && format == qtReaderFormat(kind);
}

// Pictures bigger than this many pixels are not decoded whole to be shrunk: four canvases.
constexpr qint64 kBigPixels = 4LL * Canvas::kWidth * Canvas::kHeight;
// Rows of a picture being shrunk are read a strip of about this many bytes at a time.
constexpr qint64 kStripBytes = 256LL << 10;

// The reasons a picture cannot be read, shown by the window in Japanese and by the command
// line in the user's language (see platform/command_line_texts.h).
QString notFound(const QString& hostPath) {
  return QCoreApplication::translate("calcanvas", "ファイルが見つかりません: %1").arg(hostPath);
}
// A folder, a FIFO, a device or a socket where a picture is named.
QString notAFile(const QString& hostPath) {
  return isSpecialFile(hostPath) ? specialFileMessage(hostPath)
                                 : QStringLiteral("ファイルではありません: %1").arg(hostPath);
}
QString cannotOpen(const QString& hostPath) {
  return QCoreApplication::translate("calcanvas", "ファイルを開けません: %1").arg(hostPath);
}
bool isPhoto(PictureKind kind) {
  return kind != PictureKind::Bmp && kind != PictureKind::Unknown;
}

QString notAPicture(const QString& hostPath) {
  // A header claiming a size beyond the limits is told as such, so the user knows why.
  QSize claimed = Pictures::naturalSize(hostPath);
  // A photo that cannot be read is told with its kind: what its bytes say, else its name.
  PictureKind kind = PictureKind::Unknown;
  QFile file(hostPath);
  if (openRegular(file)) {
    // Qt's reader gives no size for a BMP it will not read; the header says what it claims.
    const QByteArray header = file.read(26);
    kind = pictureKindOf(header);
    if (header.size() == 26 && header.startsWith("BM") && le(header, 14, 4) >= 40) {
      const qint64 w = static_cast<qint32>(le(header, 18, 4));
      const qint64 h = static_cast<qint32>(le(header, 22, 4));
      claimed = QSize(static_cast<int>(std::min<qint64>(std::abs(w), INT_MAX)),
                      static_cast<int>(std::min<qint64>(std::abs(h), INT_MAX)));
    }
  }
  if (claimed.width() > kMaxPictureSide || claimed.height() > kMaxPictureSide ||
      qint64(claimed.width()) * claimed.height() > kMaxWholePicturePixels)
    return QCoreApplication::translate(
               "calcanvas",
               "画像が大きすぎるため読み込めません（%1 × %2 画素。一辺 %3 画素、"
               "全体で %4 万画素までです）: %5")
        .arg(claimed.width())
        .arg(claimed.height())
        .arg(kMaxPictureSide)
        .arg(kMaxWholePicturePixels / 10000)
        .arg(hostPath);
  if (kind == PictureKind::Unknown) kind = pictureKindOfName(hostPath);
  if (isPhoto(kind))
    return QCoreApplication::translate("calcanvas", "%1 画像として読み込めません: %2")
        .arg(pictureKindName(kind), hostPath);
  return QCoreApplication::translate("calcanvas", "画像として読み込めません: %1").arg(hostPath);
}

// The whole file decoded: our own layout a few rows at a time, anything else from its bytes
// read into memory (a file rewritten while it is decoded is at worst not a picture).
QImage decodeFile(QFile& file) {
  if (QImage own = readBmp24(file); !own.isNull()) return own;
  const QByteArray bytes = readWholePicture(file);
  return isPhoto(pictureKindOf(bytes.left(16))) ? decodePhoto(bytes) : decodePicture(bytes);
}

// A photo at the size asked: the decoder's reduced size where it has one, then shrunk by
// area averages as a BMP is (or scaled by Qt where it grows, or has transparency).
QImage decodePhotoScaled(const QByteArray& bytes, QSize size) {
  // A plain JPEG goes from libjpeg's rows straight into the shrinker.
  if (std::optional<QImage> shrunk = shrinkJpegRows(bytes, size)) return *std::move(shrunk);
  const QImage made = decodePhoto(bytes, size);
  if (made.isNull() || made.size() == size) return made;
  if (made.format() == QImage::Format_RGB32 && made.width() >= size.width() &&
      made.height() >= size.height()) {
    AreaShrinker shrinker(made.size(), size);
    for (int y = 0; y < made.height(); ++y) shrinker.addRow(made.constScanLine(y), 4);
    return shrinker.result();
  }
  return made.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A plain BMP shrunk to size a strip of rows at a time, top row first, read into a small
// buffer used over and over (the file's pages never all stand in memory, and no fresh
// buffer as big as the file costs its faults).
QImage shrinkPlainBmp(QFile& file, const PlainBmpLayout& layout, QSize size) {
  AreaShrinker shrinker(QSize(layout.width, layout.height), size);
  const int rowsPerStrip =
      static_cast<int>(std::max<qint64>(1, kStripBytes / std::max<qint64>(1, layout.stride)));
  std::vector<uchar> strip(static_cast<std::size_t>(rowsPerStrip * layout.stride));
  for (int top = 0; top < layout.height; top += rowsPerStrip) {
    const int rows = std::min(rowsPerStrip, layout.height - top);
    // The file rows of picture rows top .. top + rows - 1, which run backwards when the
    // picture is stored bottom-up.
    const qint64 firstFileRow = layout.topDown ? top : layout.height - top - rows;
    const qint64 length = rows * layout.stride;
    if (!file.seek(layout.offset + firstFileRow * layout.stride) ||
        file.read(reinterpret_cast<char*>(strip.data()), length) != length)
      return {};
    for (int r = 0; r < rows; ++r) {
      const qint64 fileRow = layout.topDown ? r : rows - 1 - r;
      shrinker.addRow(strip.data() + fileRow * layout.stride, layout.bytesPerPixel);
    }
  }
  return shrinker.result();
}

}  // namespace

QImage decodePicture(const QByteArray& bytes) {
  QImage image = decodeBmp24Fast(bytes);
  if (!image.isNull()) return image;
  if (bmpCutShort(bytes)) return {};
  const PictureKind kind = pictureKindOf(bytes.left(16));
  QBuffer buffer;
  buffer.setData(qtReaderFormat(kind) ? checkedForQtReader(bytes) : bytes);
  if (buffer.data().isEmpty()) return {};
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  if (!readableByContent(reader.format(), kind)) return {};
  // A header may claim any size; what no real picture has is refused before anything is
  // allocated for it. A side counts by its size whatever its sign: for a header it misreads,
  // Qt's reader may give a side as negative and still read that many rows.
  const QSize claimed = reader.size();
  const qint64 w = std::abs(qint64(claimed.width())), h = std::abs(qint64(claimed.height()));
  if (w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxWholePicturePixels) return {};
  image = reader.read();
  if (image.isNull()) return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage overWhite(const QImage& picture) {
  if (!picture.hasAlphaChannel()) return picture;
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter p(&flat);
  p.drawImage(0, 0, picture);
  return flat;
}

LoadedPicture Pictures::cached(const QString& key, qint64 size, const QDateTime& modified) {
  auto it = cache_.find(key);
  if (it == cache_.end()) return {};
  if (it->size == size && it->modified == modified && it->image.size().isValid()) {
    it->used = ++clock_;
    return {it->image, QString()};
  }
  held_ -= it->image.sizeInBytes();
  cache_.erase(it);
  return {};
}

void Pictures::keep(const QString& key, qint64 size, const QDateTime& modified,
                    const QImage& image) {
  const qint64 bytes = image.sizeInBytes();
  if (bytes > kBudgetBytes) return;
  while (held_ + bytes > kBudgetBytes && !cache_.isEmpty()) {
    auto oldest = std::min_element(cache_.begin(), cache_.end(),
                                   [](const Entry& a, const Entry& b) { return a.used < b.used; });
    held_ -= oldest->image.sizeInBytes();
    cache_.erase(oldest);
  }
  cache_.insert(key, Entry{size, modified, image, ++clock_});
  held_ += bytes;
}

LoadedPicture Pictures::load(const QString& hostPath) {
  const QFileInfo info(hostPath);
  if (!info.exists()) return {QImage(), notFound(hostPath)};
  if (!info.isFile()) return {QImage(), notAFile(hostPath)};
  const LoadedPicture hit = cached(hostPath, info.size(), info.lastModified());
  if (hit.ok()) return hit;
  QFile file(hostPath);
  if (!openRegular(file)) return {QImage(), cannotOpen(hostPath)};
  const QImage image = decodeFile(file);
  if (image.isNull()) return {QImage(), notAPicture(hostPath)};
  keep(hostPath, info.size(), info.lastModified(), image);
  return {image, QString()};
}

namespace {
QString scaledKey(const QString& hostPath, QSize size) {
  return hostPath + QStringLiteral("|%1x%2").arg(size.width()).arg(size.height());
}
}  // namespace

LoadedPicture Pictures::scaledIfHeld(const QString& hostPath, QSize size) {
  const QFileInfo info(hostPath);
  if (!info.isFile()) return {};
  return cached(size.isEmpty() ? hostPath : scaledKey(hostPath, size), info.size(),
                info.lastModified());
}

void Pictures::adopt(Pictures&& other) {
  for (auto it = other.cache_.cbegin(); it != other.cache_.cend(); ++it)
    if (!cache_.contains(it.key())) keep(it.key(), it->size, it->modified, it->image);
  other.cache_.clear();
  other.held_ = 0;
}

LoadedPicture Pictures::scaled(const QString& hostPath, QSize size) {
  if (size.isEmpty()) return load(hostPath);
  const QFileInfo info(hostPath);
  if (!info.exists()) return {QImage(), notFound(hostPath)};
  if (!info.isFile()) return {QImage(), notAFile(hostPath)};
  const QString key = scaledKey(hostPath, size);
  const LoadedPicture hit = cached(key, info.size(), info.lastModified());
  if (hit.ok()) return hit;
  LoadedPicture made = decodeScaled(hostPath, size);
  if (made.ok()) keep(key, info.size(), info.lastModified(), made.image);
  return made;
}

LoadedPicture Pictures::made(const QString& hostPath, const QString& variant,
                             const std::function<LoadedPicture()>& make) {
  const QFileInfo info(hostPath);
  if (!info.exists()) return {QImage(), notFound(hostPath)};
  if (!info.isFile()) return {QImage(), notAFile(hostPath)};
  const QString key = hostPath + u'|' + variant;
  const LoadedPicture hit = cached(key, info.size(), info.lastModified());
  if (hit.ok()) return hit;
  LoadedPicture result = make();
  if (result.ok()) keep(key, info.size(), info.lastModified(), result.image);
  return result;
}

QSize Pictures::naturalSize(const QString& hostPath) {
  QFile file(hostPath);
  if (!openRegular(file)) return {};
  if (isPhoto(pictureKindOf(file.peek(16)))) return readPhotoHeader(file).size;
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  if (!readableByContent(reader.format(), pictureKindOf(file.peek(16)))) return {};
  return reader.size();
}

PictureKind Pictures::kindOf(const QString& hostPath) {
  QFile file(hostPath);
  if (!openRegular(file)) return PictureKind::Unknown;
  return pictureKindOf(file.peek(16));
}

std::optional<QString> Pictures::jpegProblem(const QString& hostPath) {
  const QFileInfo info(hostPath);
  if (!info.exists()) return notFound(hostPath);
  if (!info.isFile()) return notAFile(hostPath);
  QFile file(hostPath);
  if (!openRegular(file)) return cannotOpen(hostPath);
  if (pictureKindOf(file.peek(16)) != PictureKind::Jpeg) return std::nullopt;
  // Asked for at least 1 x 1, the decoder gives its smallest reduced size.
  if (decodePhoto(readWholePicture(file), QSize(1, 1)).isNull()) return notAPicture(hostPath);
  return QString();
}

LoadedPicture Pictures::decodeScaled(const QString& hostPath, QSize size) {
  QFile file(hostPath);
  if (!openRegular(file)) return {QImage(), cannotOpen(hostPath)};
  const std::optional<PlainBmpLayout> layout = plainBmpLayout(file.peek(64), file.size());
  const bool shrinks = layout && size.width() <= layout->width && size.height() <= layout->height &&
                       size != QSize(layout->width, layout->height);
  if (shrinks) {
    const QSize canvas(Canvas::kWidth, Canvas::kHeight);
    const bool big = qint64(layout->width) * layout->height > kBigPixels;
    if (big && size != canvas && size.width() <= canvas.width() &&
        size.height() <= canvas.height()) {
      // Thumbnails of a big picture come from its canvas-sized copy, which placing needs too:
      // the file is read once.
      file.close();
      const LoadedPicture master = scaled(hostPath, canvas);
      if (!master.ok()) return master;
      return {master.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
              QString()};
    }
    const QImage image = shrinkPlainBmp(file, *layout, size);
    if (image.isNull()) return {QImage(), notAPicture(hostPath)};
    return {image, QString()};
  }
  if (!layout && isPhoto(pictureKindOf(file.peek(16)))) {
    // The header from the file itself (a JPEG's first blocks): the bytes are read only where
    // they are decoded.
    const PhotoHeader header = readPhotoHeader(file);
    const QSize canvas(Canvas::kWidth, Canvas::kHeight);
    const bool thumbnailCovers =
        header.thumbnail.width() >= size.width() && header.thumbnail.height() >= size.height();
    if (header.size.isValid() && !header.alpha && !thumbnailCovers &&
        qint64(header.size.width()) * header.size.height() > kBigPixels && size != canvas &&
        size.width() <= canvas.width() && size.height() <= canvas.height()) {
      // As for a big BMP: thumbnails come from the canvas-sized copy, unless the photo
      // carries a thumbnail big enough (phones' HEIC do), which costs far less.
      file.close();
      const LoadedPicture master = scaled(hostPath, canvas);
      if (!master.ok()) return master;
      return {master.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
              QString()};
    }
    const QImage image = decodePhotoScaled(readWholePicture(file), size);
    if (image.isNull()) return {QImage(), notAPicture(hostPath)};
    return {image, QString()};
  }
  // Pictures that grow or keep their size, and every other kind, are decoded whole and
  // scaled by Qt.
  const QImage whole = decodeFile(file);
  if (whole.isNull()) return {QImage(), notAPicture(hostPath)};
  if (whole.size() == size) return {whole, QString()};
  return {whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), QString()};
}

}  // namespace cc
