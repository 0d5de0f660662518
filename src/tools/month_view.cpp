/*
 * Every caller draws its month through here, so all of them tell the user the same things in the
 * same order. showPreparedMonth reports the notice, the missing files and the faults around a draw
 * callback. Each showMonth overload fills in defaults and ends in the canvas-taking one.
 */
#include "tools/month_view.h"

#include "calendar/calendar_draw.h"
#include "files/messages.h"

namespace cc {

void showPreparedMonth(Studio& studio, const PreparedMonth& month,
                       const std::function<void()>& draw) {
  if (month.notice) showCopyrightNotice(studio.dialogs);
  for (const MissingData& m : month.missing) {
    // toldMissing outlives this call, so a file already named this run is skipped. The file is
    // added before the message, so it is shown only once.
    if (studio.trouble.toldMissing.contains(m.file)) continue;
    studio.trouble.toldMissing << m.file;
    studio.dialogs.message(m.message, Icon::Exclamation);
  }
  if (!month.stopBefore.ok()) fatalStop(studio.dialogs, month.stopBefore.message);
  draw();
  if (!month.stopAfter.ok()) fatalStop(studio.dialogs, month.stopAfter.message);
}

void showMonth(Studio& studio, Canvas& canvas, const CalendarSettings& s, float x, float y,
               const CalendarLook& look, const OutputScale& scale) {
  const PreparedMonth month = prepareMonth(studio.dir, s, look);
  showPreparedMonth(studio, month, [&] { drawCalendar(canvas, s, x, y, month.extras, scale); });
}

void showMonth(Studio& studio, const CalendarSettings& s, float x, float y) {
  showMonth(studio, s, x, y, readCalendarLook(studio));
}

void showMonth(Studio& studio, const CalendarSettings& s, float x, float y,
               const CalendarLook& look) {
  showMonth(studio, studio.canvas, s, x, y, look);
}

}  // namespace cc
