#include "tools/tool_steps.h"

#include "draw/menu_grid.h"
#include "draw/panel_layout.h"
#include "draw/snapshots.h"
#include "files/file_ops.h"
#include "files/picture_records.h"

namespace cc {

LoadedPicture loadBackground(Studio& studio, const QString& path) {
  LoadedPicture picture =
      studio.pictures.scaled(studio.dir.host(path), QSize(Canvas::kWidth, Canvas::kHeight));
  if (!picture.ok()) studio.dialogs.message(picture.error);
  return picture;
}

bool startOnBackground(Studio& studio) {
  QString path;
  VALK_10_GA(studio, 1, path);
  if (FILE_LEN(studio.dir, path) == 0) {
    studio.dialogs.message(kNoPictureMessage);
    return false;
  }
  // Read before the panel goes, so a picture that cannot be read leaves the panel usable.
  if (!loadBackground(studio, path).ok()) return false;
  F_PO(studio, 0);
  PAINT_FILE(studio, path);
  FIXEDTMP(studio, 2);
  return true;
}

void drawSaveCell(Studio& studio) {
  CORNER_CELL(studio, QStringLiteral("保"), 15, 12);
}

}  // namespace cc
