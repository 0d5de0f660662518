#include "calendar/preview.h"

namespace cc {

MonthLook monthLookOf(const CalendarSettings& s) {
  MonthLook look;
  look.flags = s.HOLIDAY_FLAGS;
  look.year = s.CAL_YEAR;
  look.month = s.CAL_MONTH;
  look.weekdayStyle = s.WEEKDAY_STYLE;
  look.monthStyle = s.MONTH_STYLE;
  look.size = s.CAL_SIZE;
  look.frameWidth = s.FRAME_WIDTH;
  look.fillDir = s.FILL_DIR;
  look.fillStart = s.FILL_COLOR_1;
  look.fillEnd = s.FILL_COLOR_2;
  return look;
}

void CALE_PREVIEW(Studio& studio) {
  if (studio.startingUp) return;
  CalendarSettings s;
  VALK(studio, 1, s);
  studio.canvas.fillBox(695, 380, 1024, 768, kWindowColour);
  // A calendar larger than the box runs past the canvas edge and is cut there.
  CALE_DRAW(studio, monthLookOf(s), 695, 380);
}

}  // namespace cc
