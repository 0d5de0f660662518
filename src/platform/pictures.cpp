#include "platform/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/bmp_file.h"

namespace cc {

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
  const QByteArray bytes = file.readAll();
  QImage image = decodeBmp24Fast(bytes);
  if (image.isNull()) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    image = reader.read();
    if (image.isNull())
      return {QImage(), QStringLiteral("画像として読み込めません: %1").arg(hostPath)};
    image = image.convertToFormat(QImage::Format_RGB32);
  }
  if (cache_.size() > 16) cache_.clear();
  cache_.insert(hostPath, Entry{info.size(), info.lastModified(), image});
  return {image, QString()};
}

}  // namespace cc
