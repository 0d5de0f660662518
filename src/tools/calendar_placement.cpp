#include "tools/calendar_placement.h"

#include "calendar/calendar_draw.h"
#include "calendar/calm_calendar.h"
#include "calendar/calm_colours.h"
#include "calendar/month_data.h"
#include "draw/menu_grid.h"
#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/pictures.h"
#include "tools/large_picture.h"
#include "tools/month_view.h"
#include "tools/panel_layout.h"
#include "tools/picture_paths.h"
#include "tools/preview.h"
#include "tools/tool_steps.h"
#include "tools/year_plan.h"

namespace cc {
namespace {

// Background, year and month, each failure told in a plain message; true when all pass.
bool settingsComplete(Studio& studio, const CalendarSettings& s) {
  bool complete = true;
  const auto fail = [&](const QString& text) {
    studio.dialogs.message(text);
    complete = false;
  };
  if (s.backgroundPath.isEmpty()) fail(QStringLiteral("背景画が未設定"));
  if (s.year == 0) fail(QStringLiteral("年が未設定"));
  if (s.month == 0) fail(QStringLiteral("月が未設定"));
  return complete;
}

// The save cell and the status line of placing; the placing screen is then complete.
void showPlacing(Studio& studio) {
  Canvas& canvas = studio.canvas;
  PlacingOverlay& overlay = studio.placingOverlay;
  canvas.closeDirtyPart();
  drawSaveCell(canvas);
  overlay.region += canvas.closeDirtyPart();
  drawStatusLine(canvas, kPlacementStatus);
  overlay.region += canvas.closeDirtyPart();
  overlay.canvasChanges = canvas.changeCount();
}

// Background stretched over the whole canvas with the calendar at (x, y) on it. A canvas that
// shows the same background with only the last press's calendar, save cell and status line
// on it gets the background back under those alone: the rest is already what a full paint
// would give, and the window repaints only what changed.
void paintBackgroundAndCalendar(Studio& studio, const QImage& background, const CalendarSettings& s,
                                float x, float y) {
  Canvas& canvas = studio.canvas;
  PlacingOverlay& overlay = studio.placingOverlay;
  const QImage shown = overWhite(background);
  const bool canvasSized = shown.size() == canvas.size() && shown.format() == QImage::Format_RGB32;
  if (canvasSized && overlay.lies(shown, canvas))
    canvas.restoreFrom(shown, overlay.region);
  else
    canvas.paintPicture(shown, 0, 0, Canvas::kWidth, Canvas::kHeight);
  overlay = {};
  canvas.closeDirtyPart();
  showMonth(studio, s, x, y);
  if (!canvasSized) return;
  overlay.region = canvas.closeDirtyPart();
  overlay.background = shown.cacheKey();
}

// The saved picture again at another size: the background and the month at the recorded
// place, as calcanvas-render draws it.
// The month's data is read here, as the canvas's month has just been drawn with it.
Composition calendarComposition(Studio& studio, const CalendarSettings& s) {
  const MonthExtras extras = prepareMonth(studio.dir, s, readCalendarLook(studio)).extras;
  return {s.backgroundPath, [s, extras](Canvas& canvas, const OutputScale& scale) {
            drawCalendar(canvas, s, s.calendarX, s.calendarY, extras, scale);
          }};
}

// Starts placing; true when the calendar stands on the background.
bool beginPlacing(Studio& studio) {
  CalendarSettings s = readSettings(studio);
  s.backgroundPath = backgroundPath(studio);
  if (!settingsComplete(studio, s)) {
    studio.mode = Mode::Placing;
    return false;
  }
  // Read before the panel goes, so a picture that cannot be read leaves everything.
  const LoadedPicture background = loadBackground(studio, s.backgroundPath);
  if (!background.ok()) return false;
  hidePanel(studio);
  retireTitle(studio);
  paintBackgroundAndCalendar(studio, background.image, s, s.calendarX, s.calendarY);
  showPlacing(studio);
  studio.mode = Mode::Placing;
  return true;
}

// The step of one placing press, on the settings `s` (read by the caller, changed by
// `record`).
PlacingStep placingStep(Studio& studio, CalendarSettings& s) {
  return {.recorded = {s.calendarX, s.calendarY},
          // Every press repaints the background, so only one calendar is ever on the
          // canvas, and the saved picture is rebuilt from the record, without the save
          // cell and the status line. Year and month must be set for either.
          .draw =
              [&](CanvasPoint at) {
                if (!settingsComplete(studio, s)) return false;
                const LoadedPicture background = loadBackground(studio, s.backgroundPath);
                if (!background.ok()) return false;
                paintBackgroundAndCalendar(studio, background.image, s, at.x, at.y);
                return true;
              },
          .record =
              [&](CanvasPoint at) {
                s.calendarX = at.x;
                s.calendarY = at.y;
                writeSettings(studio, s);
              },
          .status = [&] { showPlacing(studio); },
          // The month saved becomes the month's entry in the plan of the year.
          .saved = [&] { recordSavedMonth(studio, s); },
          .large = [&] { return largePictureOf(studio, calendarComposition(studio, s)); }};
}

}  // namespace

void startPlacing(Studio& studio) {
  beginPlacing(studio);
}

Mode placingPress(Studio& studio, QPointF press) {
  CalendarSettings s = readSettings(studio);
  return placeOrSave(studio, press, placingStep(studio, s));
}

void startCalmPlacing(Studio& studio) {
  if (beginPlacing(studio)) placeCalmly(studio);
}

void placeCalmly(Studio& studio) {
  if (studio.mode != Mode::Placing) return;
  CalendarSettings s = readSettings(studio);
  if (!settingsComplete(studio, s)) return;
  const LoadedPicture background = loadBackground(studio, s.backgroundPath);
  if (!background.ok()) return;
  const QPointF place =
      calmCalendarPlace(BusyMap(overWhite(background.image)), s, readCalendarLook(studio));
  const PlacingStep step = placingStep(studio, s);
  const CanvasPoint at{static_cast<float>(place.x()), static_cast<float>(place.y())};
  if (!step.draw(at)) return;
  step.record(at);
  step.status();
}

void chooseCalmColours(Studio& studio) {
  CalendarSettings s = readSettings(studio);
  const LoadedPicture background = loadBackground(studio, s.backgroundPath);
  if (!background.ok()) return;
  CalendarLook look = readCalendarLook(studio);
  const QImage shown = overWhite(background.image);
  const QPointF calm = calmCalendarPlace(BusyMap(shown), s, look);
  const BoxColours box = readableBoxColours(dominantColour(
      shown, calendarBox(s, look, static_cast<float>(calm.x()), static_cast<float>(calm.y()))));
  s.startColour = box.start;
  s.endColour = box.end;
  writeSettings(studio, s);
  if (look.saturdayColour != kNoColour && look.saturdayColour != kReadableSaturday) {
    look.saturdayColour = kReadableSaturday;
    writeCalendarLook(studio, look);
  }
  showPreview(studio);
}

}  // namespace cc
