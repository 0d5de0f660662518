#include "platform/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/bmp_file.h"

namespace cc {
namespace {

quint32 le(const QByteArray& bytes, int at, int count) {
  quint32 v = 0;
  for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<uchar>(bytes[at + i]);
  return v;
}

// An uncompressed BMP whose pixel rows stop before the last one. The general reader leaves
// the missing rows black and reports nothing, so this is checked here.
bool bmpCutShort(const QByteArray& bytes) {
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const quint32 compression = le(bytes, 30, 4);
  if (le(bytes, 14, 4) < 40 || (compression != 0 && compression != 3)) return false;
  const qint64 width = static_cast<qint32>(le(bytes, 18, 4));
  const qint64 height = static_cast<qint32>(le(bytes, 22, 4));
  const qint64 stride = (width * le(bytes, 28, 2) + 31) / 32 * 4;
  return bytes.size() < le(bytes, 10, 4) + stride * (height < 0 ? -height : height);
}

}  // namespace

QImage decodePicture(const QByteArray& bytes) {
  QImage image = decodeBmp24Fast(bytes);
  if (!image.isNull()) return image;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  image = reader.read();
  if (image.isNull() || bmpCutShort(bytes)) return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

LoadedPicture Pictures::load(const QString& hostPath) {
  const QFileInfo info(hostPath);
  if (!info.exists() || !info.isFile())
    return {QImage(), QStringLiteral("ファイルが見つかりません: %1").arg(hostPath)};
  auto it = cache_.find(hostPath);
  if (it != cache_.end() && it->size == info.size() && it->modified == info.lastModified())
    return {it->image, QString()};

  QFile file(hostPath);
  if (!file.open(QIODevice::ReadOnly))
    return {QImage(), QStringLiteral("ファイルを開けません: %1").arg(hostPath)};
  const QImage image = decodePicture(file.readAll());
  if (image.isNull())
    return {QImage(), QStringLiteral("画像として読み込めません: %1").arg(hostPath)};
  if (cache_.size() > 16) cache_.clear();
  cache_.insert(hostPath, Entry{info.size(), info.lastModified(), image});
  return {image, QString()};
}

}  // namespace cc
