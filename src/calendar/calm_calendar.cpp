/*
 * Finds the calendar's automatic top-left by placing the month's box, measured at the origin, at
 * the recorded place, asking calmestPlace for the calmest spot, then shifting back by the box's
 * offset.
 */
#include "calendar/calm_calendar.h"

#include <cmath>

#include "calendar/calendar_draw.h"

namespace cc {

QPointF calmCalendarPlace(const BusyMap& background, const CalendarSettings& s,
                          const CalendarLook& look) {
  const QRect box = calendarBox(s, look, 0, 0);
  const QPoint recorded(static_cast<int>(std::lround(s.calendarX)),
                        static_cast<int>(std::lround(s.calendarY)));
  // A flat map has no calmer place, so the recorded coordinates return unrounded.
  if (background.flat()) return {s.calendarX, s.calendarY};
  // The box's top-left is the calendar's own at whole places.
  const QPoint place = calmestPlace(background, box.size(), recorded + box.topLeft());
  return QPointF(place - box.topLeft());
}

}  // namespace cc
