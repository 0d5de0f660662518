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

void restore(Studio& studio, std::int16_t ib, const QString& sfana) {
  if (const auto held = studio.trouble.heldSnapshots.constFind(sfana);
      held != studio.trouble.heldSnapshots.cend()) {
    studio.canvas.setPicture(*held);
    return;
  }
  if (FILE_LEN(studio.dir, sfana) == 0) {
    MSG_NOTICE(studio.dialogs,
               sfana + QStringLiteral(" なし  BAIGAZO_N  (") + QString::number(ib) + u')');
    return;
  }
  if (!readSnapshotInto(studio.canvas, studio.dir.host(sfana)))
    MSG_NOTICE(studio.dialogs, QStringLiteral("画像として読み込めません: %1").arg(sfana));
}

}  // namespace

void BAIGAZO_N(Studio& studio, std::int16_t ib, const QString& sfana) {
  switch (ib) {
    case kRestore:
      restore(studio, ib, sfana);
      break;
    case kSave:
      if (writeBmp24(studio.canvas.image(), studio.dir.host(sfana))) {
        studio.trouble.wrote(sfana);
        studio.trouble.heldSnapshots.remove(sfana);
      } else {
        // Kept in memory for the run instead (the user is told the file could not be
        // written), as records are.
        studio.trouble.cannotWrite(sfana);
        studio.trouble.heldSnapshots.insert(sfana, studio.canvas.image().copy());
      }
      break;
    case kDelete:
      studio.trouble.heldSnapshots.remove(sfana);
      FILE_DELETE(studio.dir, sfana);
      break;
    case kRestoreAndDelete:
      restore(studio, ib, sfana);
      studio.trouble.heldSnapshots.remove(sfana);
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
  const LoadedPicture picture =
      studio.pictures.scaled(studio.dir.host(name), QSize(Canvas::kWidth, Canvas::kHeight));
  if (!picture.ok()) {
    studio.dialogs.message(picture.error);
    return;
  }
  studio.canvas.paintPicture(overWhite(picture.image), 0, 0, Canvas::kWidth, Canvas::kHeight);
}

}  // namespace cc
