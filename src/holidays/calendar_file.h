// Reading the days of a calendar file: an iCalendar file (through libical) or the holiday
// CSV form "YYYY/M/D,name" (Shift_JIS or UTF-8, a heading line and "#" comments allowed);
// and their events with titles, or the birthdays of an address book (vCard), for the
// events file.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>
#include <vector>

#include "calendar/events.h"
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

enum class CalendarKind { ICalendar, Csv, VCard };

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

struct CalendarEvents {
  CalendarError error = CalendarError::None;
  QString message;  // one line, for an error
  CalendarKind kind = CalendarKind::ICalendar;
  std::vector<EventLine> events;  // in the file's order, each event's dates in date order
  int skipped = 0;                // address cards whose birthday is no date
};

// The events of the file's bytes with their titles. iCalendar: the SUMMARY on every date
// readCalendarDays counts within fromYear..toYear, but an event that comes back every year
// on its first day with nothing taken away is one yearly event, counted from its first
// year when its CATEGORIES say birthday or anniversary (誕生日, 記念日) and that year is
// 1800 or later. The holiday CSV: its rows, the name as the title. vCard: every card's BDAY
// as a yearly event titled FN (else N), counted from the birth year when it has one.
CalendarEvents readCalendarEvents(const QByteArray& bytes, int fromYear, int toYear,
                                  long budget = kCalendarWorkBudget);

// Years before this are no start year of a yearly event: a birth year of 1604 or 1601 is
// what some programs write for none.
inline constexpr int kFirstStartYear = 1800;

// The title of an event from the file's text (UTF-8, possibly megabytes), as the events
// file keeps it.
QString eventTitleOf(const char* text);

}  // namespace cc
