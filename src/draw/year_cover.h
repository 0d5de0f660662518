// A cover with the year at a glance: a background over the whole page, and inside the trim,
// on a light backing, the year and its twelve months drawn as the month pictures draw them
// (their look, holidays, Saturday colour and first weekday), only smaller.
#pragma once

#include <QImage>
#include <QRect>

#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/canvas.h"
#include "platform/paths.h"

namespace cc {

// Columns and rows of the months: four by three on a wide page, three by four on a tall one.
struct CoverGrid {
  int columns = 4;
  int rows = 3;
};
CoverGrid coverGrid(QSize trim);

// Where everything stands, for the trim: the backing, the year's line, and each month's
// cell (January first, row by row); kept a margin inside the trim so that trimming never
// reaches them.
struct CoverLayout {
  QRect backing;
  QRect title;
  QRect cells[12];
};
CoverLayout coverLayout(QRect trim);

// The cover on the canvas (made the background's size, which is white when null): the
// months of `year` with the settings' look, the data of each read from `dir` (a missing
// holiday set or glyph file draws without it, as the months do).
void drawYearCover(Canvas& canvas, const QImage& background, QRect trim, const WorkDir& dir,
                   const CalendarSettings& settings, const CalendarLook& look, int year);

}  // namespace cc
