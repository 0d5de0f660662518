#include "draw/snapshots.h"

#include <QFile>

#include "draw/composition.h"
#include "files/file_ops.h"
#include "files/fit_record.h"
#include "platform/bmp_file.h"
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

// The message of a missing snapshot names the procedure and its operation as it always has:
// 1 for a restore, 4 for a restore that deletes.
Outcome restore(Studio& studio, const QString& snapshotName, int operation) {
  studio.thumbnails.canvasRestoredFrom(snapshotName);
  if (const auto held = studio.trouble.heldSnapshots.constFind(snapshotName);
      held != studio.trouble.heldSnapshots.cend()) {
    studio.canvas.setPicture(*held);
    return {};
  }
  if (fileLength(studio.dir, snapshotName) == 0)
    return {snapshotName + QStringLiteral(" なし  BAIGAZO_N  (") + QString::number(operation) +
            u')'};
  if (!readSnapshotInto(studio.canvas, studio.dir.host(snapshotName)))
    return {QStringLiteral("画像として読み込めません: %1").arg(snapshotName)};
  return {};
}

// Writes the picture as the snapshot, or keeps it in memory when it cannot be written.
void keepSnapshot(Studio& studio, const QString& snapshotName, const QImage& picture) {
  if (writeBmp24(picture, studio.dir.host(snapshotName))) {
    studio.trouble.wrote(snapshotName);
    studio.trouble.heldSnapshots.remove(snapshotName);
  } else {
    // Kept in memory for the run instead (the user is told the file could not be written),
    // as records are.
    studio.trouble.cannotWrite(snapshotName);
    studio.trouble.heldSnapshots.insert(snapshotName, picture.copy());
  }
}

}  // namespace

void saveSnapshot(Studio& studio, const QString& snapshotName) {
  keepSnapshot(studio, snapshotName, studio.canvas.image());
  studio.thumbnails.snapshotTaken(snapshotName);
}

void changeSnapshot(Studio& studio, const QString& snapshotName,
                    const std::function<void(Canvas&)>& change) {
  Canvas canvas;
  if (const auto held = studio.trouble.heldSnapshots.constFind(snapshotName);
      held != studio.trouble.heldSnapshots.cend())
    canvas.setPicture(*held);
  else if (fileLength(studio.dir, snapshotName) == 0 ||
           !readSnapshotInto(canvas, studio.dir.host(snapshotName)))
    return;
  change(canvas);
  keepSnapshot(studio, snapshotName, canvas.image());
}

Outcome restoreSnapshot(Studio& studio, const QString& snapshotName) {
  return restore(studio, snapshotName, 1);
}

void deleteSnapshot(Studio& studio, const QString& snapshotName) {
  studio.trouble.heldSnapshots.remove(snapshotName);
  deleteWorkFile(studio.dir, snapshotName);
}

Outcome restoreAndDeleteSnapshot(Studio& studio, const QString& snapshotName) {
  Outcome restored = restore(studio, snapshotName, 4);
  deleteSnapshot(studio, snapshotName);
  return restored;
}

void saveBackgroundSnapshot(Studio& studio) {
  saveSnapshot(studio, kBackgroundSnapshot);
}

Outcome restoreBackgroundSnapshot(Studio& studio) {
  return restoreSnapshot(studio, kBackgroundSnapshot);
}

void deleteBackgroundSnapshot(Studio& studio) {
  deleteSnapshot(studio, kBackgroundSnapshot);
}

Outcome paintPictureOverCanvas(Studio& studio, const QString& name) {
  const LoadedPicture picture =
      canvasBackground(studio.pictures, studio.dir.host(name), readPhotoFit(studio));
  if (!picture.ok()) return {picture.error};
  studio.canvas.paintPicture(overWhite(picture.image), 0, 0, Canvas::kWidth, Canvas::kHeight);
  return {};
}

}  // namespace cc
