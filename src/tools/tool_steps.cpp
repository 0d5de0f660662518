#include "tools/tool_steps.h"

#include "draw/menu_grid.h"
#include "draw/palette.h"
#include "draw/panel_layout.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/file_ops.h"
#include "files/numbered_save.h"
#include "files/picture_records.h"
#include "platform/operations.h"

namespace cc {

void runStep(std::initializer_list<StepRow> steps, Studio& studio, float X, float Y,
             std::int16_t& ISHI) {
  for (const StepRow& row : steps)
    if (row.mode == ISHI) {
      row.step(studio, X, Y, ISHI);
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
  VALK_10_GA(studio, kRead, path);
  if (FILE_LEN(studio.dir, path) == 0) {
    studio.dialogs.message(kNoPictureMessage);
    return false;
  }
  // Read before the panel goes, so a picture that cannot be read leaves the panel usable.
  if (!loadBackground(studio, path).ok()) return false;
  F_PO(studio, kHidePanel);
  PAINT_FILE(studio, path);
  FIXEDTMP(studio, kSave);
  return true;
}

void drawSaveCell(Canvas& canvas) {
  CORNER_CELL(canvas, QStringLiteral("保"), 15, 12);
}

void menuStep(Studio& studio, float X, float Y, std::int16_t& ISHI, Mode next,
              const std::function<void(std::int16_t index, const QString& entry)>& take) {
  std::int16_t index = -1;
  QString entry;
  SELA_PICK(studio, X, Y, index, entry);
  if (index == -1) return;
  take(index, entry);
  ISHI = next;
}

void colourStep(Studio& studio, float X, float Y, std::int16_t& ISHI, Mode next,
                const std::function<void(ColourValue colour)>& take) {
  ColourValue colour = kNoColour;
  COLOR_CHOOSER(studio, kPickChooser, QString(), X, Y, colour);
  if (colour == kNoColour) return;
  take(colour);
  ISHI = next;
}

void showChooser(Studio& studio, const QString& caption) {
  ColourValue unused = kNoColour;
  COLOR_CHOOSER(studio, kDrawChooser, caption, 0, 0, unused);
}

void startWithFontMenu(Studio& studio, std::int16_t& ISHI, Mode fontMode, const QString& fonts,
                       const QString& prompt) {
  if (!startOnBackground(studio)) return;
  SELA_MENU(studio, fonts, prompt, kTextToolTitle, 16, 1);
  ISHI = fontMode;
}

void showSizeMenu(Studio& studio) {
  SELA_MENU(studio, NUM_LIST(1, 32, 1), QStringLiteral("文字の大きさを指定"), kTextToolTitle, 8, 2);
}

void showPlacingStatus(Studio& studio, const QString& title) {
  drawSaveCell(studio.canvas);
  SELA_MENU(studio, QString(), QStringLiteral("表示位置（左上:保存）"), title, 0, 0);
}

void placeOrSave(Studio& studio, float X, float Y, std::int16_t& ISHI, const PlacingStep& step) {
  const bool save = onCornerCell(X, Y);
  const CanvasPoint at = save ? step.recorded : CanvasPoint{X, Y};
  if (!step.draw(at)) return;
  if (!save) {
    step.record(at);
    step.status();
    return;
  }
  if (!BMPSAVEAUTO(studio, step.large())) {
    // Not saved (the user has been told): placing goes on, ready to save again.
    step.status();
    return;
  }
  step.saved();
  ISHI = kModeIdle;
}

void placeTextOrSave(Studio& studio, float X, float Y, std::int16_t& ISHI, CanvasPoint recorded,
                     const std::function<void(CanvasPoint)>& draw,
                     const std::function<void(CanvasPoint)>& record, const QString& title,
                     const std::function<LargePicture()>& large) {
  // Every placement starts from the background alone, so the last one is the only one.
  FIXEDTMP(studio, kRestore);
  placeOrSave(studio, X, Y, ISHI,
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
                     FIXEDTMP(studio, kDelete);
                     SELA_DSP_DEL(studio);
                   },
               .large = large});
}

}  // namespace cc
