// Reading the days of a calendar file: an iCalendar file (through libical) or the holiday
// CSV form "YYYY/M/D,name" (Shift_JIS or UTF-8, a heading line and "#" comments allowed).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>

#include "calendar/holiday_sets.h"

namespace cc {

// Days by month: key year * 12 + month - 1.
class DaysByMonth {
 public:
  void add(const QDate& date);
  bool empty() const { return months_.empty(); }
  int dayCount() const;
  QDate first() const;
  QDate last() const;
  // Calls f(year, month, days) in date order.
  template <class F>
  void forEach(F f) const {
    for (const auto& [key, days] : months_) f(key / 12, key % 12 + 1, days);
  }
  HolidayDays of(int year, int month) const;

 private:
  std::map<int, HolidayDays> months_;
};

enum class CalendarKind { ICalendar, Csv };

enum class CalendarError {
  None,
  NotCalendar,  // neither form, or not readable as its form
  NoDate,       // an event or a row without a (valid) date
  TooMuchWork,  // the file asks for more steps than its budget
};

struct CalendarDays {
  CalendarError error = CalendarError::None;
  QString message;  // one line, for an error
  CalendarKind kind = CalendarKind::ICalendar;
  DaysByMonth days;  // within the years asked for
};

// The work one calendar file may ask for: every step of a recurrence rule, every day an
// occurrence adds and every time-zone transition within 1800..2200 is one. A daily event
// over the whole of 1800..2200 is about 146,000; the budget keeps the worst file to seconds.
inline constexpr long kCalendarWorkBudget = 1'000'000;

// The days of the file's bytes that fall in fromYear..toYear. A timed event counts on the
// dates it covers in its own time zone; an event of several days counts every day it covers
// (the end of an all-day event is the day after its last). A file that needs more than
// `budget` steps is refused (TooMuchWork) rather than read for minutes.
CalendarDays readCalendarDays(const QByteArray& bytes, int fromYear, int toYear,
                              long budget = kCalendarWorkBudget);

}  // namespace cc
