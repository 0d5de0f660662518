#include "draw/snapshots.h"

#include <QFile>

#include "files/file_ops.h"
#include "files/messages.h"
#include "platform/bmp_file.h"
#include "platform/operations.h"
#include "platform/pictures.h"
#include "platform/regular_file.h"

namespace cc {
namespace {

// Snapshots are rewritten many times a second with the same size, so a cache keyed by
// size and modification time could hand back a stale canvas: always read from disk. Our
// own whole-canvas files decode straight into the canvas; anything else goes through the
// general reader. False when the file cannot be read as a picture.
bool readSnapshotInto(Canvas& canvas, const QString& hostPath) {
  QFile file(hostPath);
  if (!openRegular(file)) return false;
  if (readBmp24Into(file, Canvas::kWidth, Canvas::kHeight,
                    [&](int y) { return canvas.scanLine(y); })) {
    canvas.markDirty(canvas.image().rect());
    return true;
  }
  const qint64 size = file.size();
  const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
  const QByteArray bytes =
      mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size)
             : file.readAll();
  const QImage image = decodePicture(bytes);
  if (image.isNull()) return false;
  canvas.setPicture(image);
  return true;
}

void restore(Studio& studio, std::int16_t op, const QString& snapshotName) {
  if (const auto held = studio.trouble.heldSnapshots.constFind(snapshotName);
      held != studio.trouble.heldSnapshots.cend()) {
    studio.canvas.setPicture(*held);
    return;
  }
  if (fileLength(studio.dir, snapshotName) == 0) {
    showNotice(studio.dialogs,
               snapshotName + QStringLiteral(" なし  BAIGAZO_N  (") + QString::number(op) + u')');
    return;
  }
  if (!readSnapshotInto(studio.canvas, studio.dir.host(snapshotName)))
    showNotice(studio.dialogs, QStringLiteral("画像として読み込めません: %1").arg(snapshotName));
}

}  // namespace

void canvasSnapshot(Studio& studio, std::int16_t op, const QString& snapshotName) {
  switch (op) {
    case kRestore:
      restore(studio, op, snapshotName);
      break;
    case kSave:
      if (writeBmp24(studio.canvas.image(), studio.dir.host(snapshotName))) {
        studio.trouble.wrote(snapshotName);
        studio.trouble.heldSnapshots.remove(snapshotName);
      } else {
        // Kept in memory for the run instead (the user is told the file could not be
        // written), as records are.
        studio.trouble.cannotWrite(snapshotName);
        studio.trouble.heldSnapshots.insert(snapshotName, studio.canvas.image().copy());
      }
      break;
    case kDelete:
      studio.trouble.heldSnapshots.remove(snapshotName);
      deleteWorkFile(studio.dir, snapshotName);
      break;
    case kRestoreAndDelete:
      restore(studio, op, snapshotName);
      studio.trouble.heldSnapshots.remove(snapshotName);
      deleteWorkFile(studio.dir, snapshotName);
      break;
    default:
      studio.dialogs.message(QStringLiteral("不正値 Sub BAIGAZO_N(IB, SFANA)"));
      break;
  }
}

void backgroundSnapshot(Studio& studio, std::int16_t op) {
  canvasSnapshot(studio, op, QStringLiteral("TMP\\FIXEDTMP.BMP"));
}

void paintPictureOverCanvas(Studio& studio, const QString& name) {
  const LoadedPicture picture =
      studio.pictures.scaled(studio.dir.host(name), QSize(Canvas::kWidth, Canvas::kHeight));
  if (!picture.ok()) {
    studio.dialogs.message(picture.error);
    return;
  }
  studio.canvas.paintPicture(overWhite(picture.image), 0, 0, Canvas::kWidth, Canvas::kHeight);
}

}  // namespace cc
