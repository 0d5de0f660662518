#include "draw/snapshots.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "files/file_ops.h"
#include "files/messages.h"
#include "platform/bmp_file.h"

namespace cc {
namespace {

// Snapshots are rewritten many times a second with the same size, so a cache keyed by
// size and modification time could hand back a stale canvas: always read from disk.
QImage readSnapshot(const QString& hostPath) {
  QFile file(hostPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QImage image = decodeBmp24Fast(bytes);
  if (!image.isNull()) return image;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

void restore(Studio& studio, std::int16_t ib, const QString& sfana) {
  if (FILE_LEN(studio.dir, sfana) == 0) {
    MSG_NOTICE(studio.dialogs,
               sfana + QStringLiteral(" なし  BAIGAZO_N  (") + QString::number(ib) + u')');
    return;
  }
  const QImage image = readSnapshot(studio.dir.host(sfana));
  if (image.isNull()) {
    MSG_NOTICE(studio.dialogs, QStringLiteral("画像として読み込めません: %1").arg(sfana));
    return;
  }
  studio.canvas.setPicture(image);
}

}  // namespace

void BAIGAZO_N(Studio& studio, std::int16_t ib, const QString& sfana) {
  switch (ib) {
    case 1:
      restore(studio, ib, sfana);
      break;
    case 2:
      writeBmp24(studio.canvas.image(), studio.dir.host(sfana));
      break;
    case 3:
      FILE_DELETE(studio.dir, sfana);
      break;
    case 4:
      restore(studio, ib, sfana);
      FILE_DELETE(studio.dir, sfana);
      break;
    default:
      studio.dialogs.message(QStringLiteral("不正値 Sub BAIGAZO_N(IB, SFANA)"));
      break;
  }
}

void FIXEDTMP(Studio& studio, std::int16_t ib) {
  BAIGAZO_N(studio, ib, QStringLiteral("TMP\\FIXEDTMP.BMP"));
}

void PAINT_FILE(Studio& studio, const QString& name) {
  const LoadedPicture picture = studio.pictures.load(studio.dir.host(name));
  if (!picture.ok()) {
    studio.dialogs.message(picture.error);
    return;
  }
  studio.canvas.paintPicture(picture.image, 0, 0, Canvas::kWidth, Canvas::kHeight);
}

}  // namespace cc
