// iCalendar files through libical: all-day and timed events, events of several days,
// RRULE, EXDATE and RDATE, replaced and cancelled occurrences, VTIMEZONE and TZID.
#pragma once

#include <QByteArray>

#include "holidays/calendar_file.h"

namespace cc {

// True when the bytes start (after a byte order mark and blanks) with BEGIN:VCALENDAR.
bool looksLikeICalendar(const QByteArray& bytes);

// The days of the file's events that fall in fromYear..toYear, within `budget` steps (see
// readCalendarDays).
CalendarDays readICalendar(const QByteArray& bytes, int fromYear, int toYear, long budget);

// The events of the file (see readCalendarEvents), within the same budget.
CalendarEvents readICalendarEvents(const QByteArray& bytes, int fromYear, int toYear, long budget);

}  // namespace cc
