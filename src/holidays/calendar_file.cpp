#include "holidays/calendar_file.h"

#include "holidays/holiday_csv.h"
#include "holidays/icalendar_file.h"

namespace cc {

void DaysByMonth::add(const QDate& date) {
  months_[date.year() * 12 + date.month() - 1].set(static_cast<std::size_t>(date.day()));
}

int DaysByMonth::dayCount() const {
  int n = 0;
  for (const auto& [key, days] : months_) n += static_cast<int>(days.count());
  return n;
}

QDate DaysByMonth::first() const {
  if (months_.empty()) return {};
  const auto& [key, days] = *months_.begin();
  for (int d = 1; d <= 31; ++d)
    if (days.test(static_cast<std::size_t>(d))) return QDate(key / 12, key % 12 + 1, d);
  return {};
}

QDate DaysByMonth::last() const {
  if (months_.empty()) return {};
  const auto& [key, days] = *months_.rbegin();
  for (int d = 31; d >= 1; --d)
    if (days.test(static_cast<std::size_t>(d))) return QDate(key / 12, key % 12 + 1, d);
  return {};
}

HolidayDays DaysByMonth::of(int year, int month) const {
  const auto it = months_.find(year * 12 + month - 1);
  return it == months_.end() ? HolidayDays() : it->second;
}

CalendarDays readCalendarDays(const QByteArray& bytes, int fromYear, int toYear, long budget) {
  if (looksLikeICalendar(bytes)) {
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    return readICalendar(text, fromYear, toYear, budget);
  }
  return readHolidayCsv(bytes, fromYear, toYear);
}

}  // namespace cc
