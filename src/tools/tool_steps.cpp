/*
 * Supplies the steps that the press-driven tools share. runStep sends a press to the step whose
 * row matches the studio's mode. menuStep and colourStep turn a pick into the next mode, or leave
 * the mode unchanged when nothing is picked. placeOrSave ends a flow by drawing at a press or, on
 * the corner cell, by saving. startOnBackground must run first, because it takes the background
 * snapshot that placeTextOrSave restores before every placement.
 */
#include "tools/tool_steps.h"

#include "draw/composition.h"
#include "draw/menu_grid.h"
#include "draw/palette.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/file_ops.h"
#include "files/fit_record.h"
#include "files/messages.h"
#include "files/numbered_save.h"
#include "tools/panel_layout.h"
#include "tools/picture_paths.h"
#include "tools/saving.h"

namespace cc {

Mode runStep(std::initializer_list<StepRow> steps, Studio& studio, QPointF press) {
  // Rows are tried in order and the first match wins, so a later row for the same mode never runs.
  for (const StepRow& row : steps)
    if (row.mode == studio.mode) return row.step(studio, press);
  return studio.mode;
}

LoadedPicture loadBackground(Studio& studio, const QString& path) {
  LoadedPicture picture =
      canvasBackground(studio.pictures, studio.dir.host(path), readPhotoFit(studio));
  if (!picture.ok()) studio.dialogs.message(picture.error);
  return picture;
}

bool startOnBackground(Studio& studio) {
  const QString path = backgroundPath(studio);
  // A length of zero gets the fixed no-picture message rather than one naming the file.
  if (fileLength(studio.dir, path) == 0) {
    studio.dialogs.message(kNoPictureMessage);
    return false;
  }
  // Read before the panel goes, so a picture that cannot be read leaves the panel usable.
  if (!loadBackground(studio, path).ok()) return false;
  hidePanel(studio);
  showMessage(studio.dialogs, paintPictureOverCanvas(studio, path));
  // The snapshot is taken after painting, so later restores bring back the background without
  // menus.
  saveBackgroundSnapshot(studio);
  return true;
}

void drawSaveCell(Canvas& canvas) {
  drawCornerCell(canvas, QStringLiteral("保"), 15, 12);
}

Mode menuStep(Studio& studio, QPointF press, Mode next,
              const std::function<void(std::int16_t index, const QString& entry)>& take) {
  // The index stays -1 when the press picked no entry, which leaves the mode unchanged and take
  // uncalled.
  std::int16_t index = -1;
  QString entry;
  showNotice(studio.dialogs, pickMenuEntry(studio, static_cast<float>(press.x()),
                                           static_cast<float>(press.y()), index, entry));
  if (index == -1) return studio.mode;
  take(index, entry);
  return next;
}

Mode colourStep(Studio& studio, QPointF press, Mode next,
                const std::function<void(ColourValue colour)>& take) {
  const std::optional<ColourValue> colour = pickChooserColour(studio, press);
  if (!colour) return studio.mode;
  take(*colour);
  return next;
}

void startWithFontMenu(Studio& studio, const QString& fonts, const QString& prompt) {
  // The font menu appears only when the start succeeded; otherwise the panel is left standing.
  if (startOnBackground(studio)) showSelectionMenu(studio, fonts, prompt, kTextToolTitle, 16, 1);
}

void showSizeMenu(Studio& studio) {
  showSelectionMenu(studio, numberList(1, 32, 1), QStringLiteral("文字の大きさを指定"),
                    kTextToolTitle, 8, 2);
}

void showPlacingStatus(Studio& studio, const QString& title) {
  drawSaveCell(studio.canvas);
  showSelectionMenu(studio, QString(), QStringLiteral("表示位置（左上:保存）"), title, 0, 0);
}

Mode placeOrSave(Studio& studio, QPointF press, const PlacingStep& step) {
  const bool save = onCornerCell(press);
  const CanvasPoint at =
      save ? step.recorded
           : CanvasPoint{static_cast<float>(press.x()), static_cast<float>(press.y())};
  // A false draw has already told the user why, so nothing is recorded or saved.
  if (!step.draw(at)) return studio.mode;
  if (!save) {
    step.record(at);
    step.status();
    return studio.mode;
  }
  if (!saveNumberedPicture(studio, step.large())) {
    // Not saved (the user has been told): placing goes on, ready to save again.
    step.status();
    return studio.mode;
  }
  // saved runs only after a successful save, just before the mode turns idle.
  step.saved();
  return Mode::Idle;
}

Mode placeTextOrSave(Studio& studio, QPointF press, CanvasPoint recorded,
                     const std::function<void(CanvasPoint)>& draw,
                     const std::function<void(CanvasPoint)>& record, const QString& title,
                     const std::function<LargePicture()>& large) {
  // Every placement starts from the background alone, so the last one is the only one.
  showNotice(studio.dialogs, restoreBackgroundSnapshot(studio));
  return placeOrSave(studio, press,
                     {.recorded = recorded,
                      .draw =
                          [&](CanvasPoint at) {
                            // The caller's draw cannot report failure, so this wrapper returns
                            // true.
                            draw(at);
                            return true;
                          },
                      .record = record,
                      .status = [&] { showPlacingStatus(studio, title); },
                      .saved =
                          [&] {
                            // Both snapshots are deleted only after a save, so an unsaved
                            // placement can still restore from the background one.
                            deleteBackgroundSnapshot(studio);
                            deleteMenuSnapshot(studio);
                          },
                      .large = large});
}

}  // namespace cc
