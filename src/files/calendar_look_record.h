// The calendar conventions beyond the settings record: TMP\CALE_EX_VAL.TXT holds, on one
// line, the first day of the week, the colour of Saturdays and the style of the year.
// Without the record (or with a value out of its range) the calendar is drawn as it always
// was: Sunday first, Saturdays like other days, the Western year. The look carries the marks
// of TMP\EVENTS_VAL.TXT too (files/calendar_marks_record.h), read with it and written apart.
#pragma once

#include <cstdint>

#include "files/calendar_marks_record.h"
#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

struct CalendarLook {
  std::int16_t weekStart = 0;              // 0 Sunday first, 1 Monday first
  ColourValue saturdayColour = kNoColour;  // day numbers and label of Saturdays that are no holiday
  std::int16_t yearStyle = 0;              // 0 the Western year, 1 the Japanese era
  CalendarMarks marks;                     // events and week numbers, their own record
};

// The blue the panel's "土曜を青" gives Saturdays.
inline constexpr ColourValue kSaturdayBlue = 16711680;

// Reads the record, and the marks from theirs: a missing or unreadable record, or a value outside
// its range, reads as the default of that field (nothing is written).
CalendarLook readCalendarLook(Studio& studio);
// Writes the conventions only; the marks are written by writeCalendarMarks.
void writeCalendarLook(Studio& studio, const CalendarLook& look);

}  // namespace cc
