#include "tools/tool_steps.h"

#include "draw/menu_grid.h"
#include "draw/palette.h"
#include "draw/panel_layout.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/file_ops.h"
#include "files/numbered_save.h"
#include "files/picture_records.h"

namespace cc {

void runStep(std::initializer_list<StepRow> steps, Studio& studio, float x, float y,
             std::int16_t& stepMode) {
  for (const StepRow& row : steps)
    if (row.mode == stepMode) {
      row.step(studio, x, y, stepMode);
      return;
    }
}

LoadedPicture loadBackground(Studio& studio, const QString& path) {
  LoadedPicture picture =
      studio.pictures.scaled(studio.dir.host(path), QSize(Canvas::kWidth, Canvas::kHeight));
  if (!picture.ok()) studio.dialogs.message(picture.error);
  return picture;
}

bool startOnBackground(Studio& studio) {
  QString path;
  path = readBackgroundPath(studio);
  if (fileLength(studio.dir, path) == 0) {
    studio.dialogs.message(kNoPictureMessage);
    return false;
  }
  // Read before the panel goes, so a picture that cannot be read leaves the panel usable.
  if (!loadBackground(studio, path).ok()) return false;
  hidePanel(studio);
  paintPictureOverCanvas(studio, path);
  saveBackgroundSnapshot(studio);
  return true;
}

void drawSaveCell(Canvas& canvas) {
  drawCornerCell(canvas, QStringLiteral("保"), 15, 12);
}

void menuStep(Studio& studio, float x, float y, std::int16_t& stepMode, Mode next,
              const std::function<void(std::int16_t index, const QString& entry)>& take) {
  std::int16_t index = -1;
  QString entry;
  pickMenuEntry(studio, x, y, index, entry);
  if (index == -1) return;
  take(index, entry);
  stepMode = next;
}

void colourStep(Studio& studio, float x, float y, std::int16_t& stepMode, Mode next,
                const std::function<void(ColourValue colour)>& take) {
  const std::optional<ColourValue> colour = pickChooserColour(studio, x, y);
  if (!colour) return;
  take(*colour);
  stepMode = next;
}

void startWithFontMenu(Studio& studio, std::int16_t& stepMode, Mode fontMode, const QString& fonts,
                       const QString& prompt) {
  if (!startOnBackground(studio)) return;
  showSelectionMenu(studio, fonts, prompt, kTextToolTitle, 16, 1);
  stepMode = fontMode;
}

void showSizeMenu(Studio& studio) {
  showSelectionMenu(studio, numberList(1, 32, 1), QStringLiteral("文字の大きさを指定"),
                    kTextToolTitle, 8, 2);
}

void showPlacingStatus(Studio& studio, const QString& title) {
  drawSaveCell(studio.canvas);
  showSelectionMenu(studio, QString(), QStringLiteral("表示位置（左上:保存）"), title, 0, 0);
}

void placeOrSave(Studio& studio, float x, float y, std::int16_t& stepMode,
                 const PlacingStep& step) {
  const bool save = onCornerCell(x, y);
  const CanvasPoint at = save ? step.recorded : CanvasPoint{x, y};
  if (!step.draw(at)) return;
  if (!save) {
    step.record(at);
    step.status();
    return;
  }
  if (!saveNumberedPicture(studio, step.large())) {
    // Not saved (the user has been told): placing goes on, ready to save again.
    step.status();
    return;
  }
  step.saved();
  stepMode = kModeIdle;
}

void placeTextOrSave(Studio& studio, float x, float y, std::int16_t& stepMode, CanvasPoint recorded,
                     const std::function<void(CanvasPoint)>& draw,
                     const std::function<void(CanvasPoint)>& record, const QString& title,
                     const std::function<LargePicture()>& large) {
  // Every placement starts from the background alone, so the last one is the only one.
  restoreBackgroundSnapshot(studio);
  placeOrSave(studio, x, y, stepMode,
              {.recorded = recorded,
               .draw =
                   [&](CanvasPoint at) {
                     draw(at);
                     return true;
                   },
               .record = record,
               .status = [&] { showPlacingStatus(studio, title); },
               .saved =
                   [&] {
                     deleteBackgroundSnapshot(studio);
                     deleteMenuSnapshot(studio);
                   },
               .large = large});
}

}  // namespace cc
