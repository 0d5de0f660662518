#include "tools/calendar_placement.h"

#include "calendar/calendar_draw.h"
#include "calendar/preview.h"
#include "draw/menu_grid.h"
#include "draw/panel_layout.h"
#include "files/numbered_save.h"
#include "files/picture_records.h"
#include "files/settings_record.h"
#include "tools/tool_steps.h"

namespace cc {
namespace {

// Background, year and month, each failure told in a plain message; true when all pass.
bool settingsComplete(Studio& studio, const CalendarSettings& s) {
  bool complete = true;
  const auto fail = [&](const QString& text) {
    studio.dialogs.message(text);
    complete = false;
  };
  if (s.BACK_PATH.isEmpty()) fail(QStringLiteral("背景画が未設定"));
  if (s.CAL_YEAR == 0) fail(QStringLiteral("年が未設定"));
  if (s.CAL_MONTH == 0) fail(QStringLiteral("月が未設定"));
  return complete;
}

// Background stretched over the whole canvas with the calendar at (x, y) on it.
void paintBackgroundAndCalendar(Studio& studio, const QImage& background, const CalendarSettings& s,
                                float x, float y) {
  studio.canvas.paintPicture(background, 0, 0, Canvas::kWidth, Canvas::kHeight);
  CALE_DRAW(studio, monthLookOf(s), x, y);
}

}  // namespace

void CALE_BUTTON(Studio& studio) {
  CalendarSettings s;
  VALK(studio, 1, s);
  VALK_10_GA(studio, 1, s.BACK_PATH);
  if (settingsComplete(studio, s)) {
    // Read before the panel goes, so a picture that cannot be read leaves everything.
    const LoadedPicture background = loadBackground(studio, s.BACK_PATH);
    if (!background.ok()) return;
    F_PO(studio, 0);
    F_P0A8(studio);
    paintBackgroundAndCalendar(studio, background.image, s, s.CAL_X, s.CAL_Y);
    drawSaveCell(studio);
    STATUS_LINE(studio, kPlacementStatus);
  }
  studio.ICADAN = 30;
}

void CALE_PLACE(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  CalendarSettings s;
  VALK(studio, 1, s);
  // The background is the picture record's, as for the calendar button: a picture that
  // vanished meanwhile gives way to the placeholder instead of stopping every press.
  VALK_10_GA(studio, 1, s.BACK_PATH);
  if (onCornerCell(X, Y)) {
    // Rebuilt from the record, so the saved picture has neither save cell nor status line.
    const LoadedPicture background = loadBackground(studio, s.BACK_PATH);
    if (!background.ok()) return;
    paintBackgroundAndCalendar(studio, background.image, s, s.CAL_X, s.CAL_Y);
    if (BMPSAVEAUTO(studio)) {
      ISHI = 10;
      return;
    }
    // Not saved (the user has been told): placing goes on, ready to save again.
    drawSaveCell(studio);
    STATUS_LINE(studio, kPlacementStatus);
    ISHI = 30;
    return;
  }
  if (settingsComplete(studio, s)) {
    const LoadedPicture background = loadBackground(studio, s.BACK_PATH);
    if (background.ok()) {
      paintBackgroundAndCalendar(studio, background.image, s, X, Y);
      s.CAL_X = X;
      s.CAL_Y = Y;
      VALK(studio, 2, s);
      drawSaveCell(studio);
      STATUS_LINE(studio, kPlacementStatus);
    }
  }
  ISHI = 30;
}

}  // namespace cc
