#include "tools/preview.h"

#include "calendar/calendar_contrast.h"
#include "calendar/month_data.h"
#include "draw/contrast_marks.h"
#include "draw/menu_grid.h"
#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/contrast.h"
#include "tools/month_view.h"

namespace cc {

void showPreview(Studio& studio) {
  if (studio.startingUp) return;
  const CalendarSettings s = readSettings(studio);
  studio.canvas.fillBox(695, 380, 1024, 768, kWindowColour);
  if (!yearAndMonthSet(s)) return;
  // A calendar larger than the box runs past the canvas edge and is cut there.
  const PreparedMonth month = prepareMonth(studio.dir, s, readCalendarLook(studio));
  showPreparedMonth(studio, month, [&] { drawCalendar(studio.canvas, s, 695, 380, month.extras); });
  // Texts hard to read on their box are marked where they stand, and named with their
  // contrast on the line under the preview.
  const std::vector<TextContrast> texts = calendarTextContrasts(s, month.extras, 695, 380);
  drawContrastMarks(studio.canvas, texts, kLeastContrast);
  const QString note = contrastNote(texts, kLeastContrast);
  if (!note.isEmpty()) printSizedText(studio.canvas, note, 697, 750, 9, colourOfNumber(4));
}

}  // namespace cc
