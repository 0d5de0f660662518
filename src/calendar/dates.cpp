#include "calendar/dates.h"

#include <algorithm>
#include <cmath>

namespace cc {

std::int16_t leapYear(std::int16_t year) {
  std::int16_t leap = 0;
  if (year % 4 == 0) leap = 1;
  if (year % 100 == 0) leap = 0;
  if (year % 400 == 0) leap = 1;
  return leap;
}

std::int16_t daysInMonth(std::int16_t month) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return 28;
    default:
      return 0;
  }
}

MonthTable monthTable() {
  MonthTable table{};
  const std::int16_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) table[m][1] = lengths[m - 1];
  table[0][2] = 0;
  table[1][2] = table[1][1];
  for (int i = 2; i <= 12; ++i)
    table[i][2] = static_cast<std::int16_t>(table[i - 1][2] + table[i][1]);
  return table;
}

std::int16_t dayOfWeek(std::int16_t year, std::int16_t month, std::int16_t day) {
  const MonthTable table = monthTable();
  // Worked out in full integers, so that no year can wrap the sum round.
  int s = year + table[std::clamp<int>(month, 1, 12) - 1][2] + day + 6;
  // The century corrections are whole quotients rounded down in floating point.
  s += static_cast<int>(std::floor(year / 4.0) - std::floor(year / 100.0) +
                        std::floor(year / 400.0));
  // This year's leap day has not happened yet in January and February.
  if (leapYear(year) == 1 && month <= 2) --s;
  return static_cast<std::int16_t>(((s % 7) + 7) % 7);
}

DayGrid weekGrid(std::int16_t firstWeekday, std::int16_t dayCount) {
  DayGrid grid{};
  // Outside a week and a month's days the grid has no cells to give.
  firstWeekday = std::clamp<std::int16_t>(firstWeekday, 0, 6);
  dayCount = std::clamp<std::int16_t>(dayCount, 0, 31);
  int c = firstWeekday + 1;
  int r = 1;
  for (int d = 1; d <= dayCount; ++d) {
    grid[c][r] = static_cast<std::int16_t>(d);
    if (d == dayCount) {
      grid[0][0] = static_cast<std::int16_t>(r);
    } else if (++c == 8) {
      c = 1;
      ++r;
    }
  }
  return grid;
}

DayGrid weekGrid(std::int16_t firstWeekday, std::int16_t dayCount, std::int16_t weekStart) {
  return weekGrid(static_cast<std::int16_t>((firstWeekday - weekStart % 7 + 7) % 7), dayCount);
}

namespace {
// The days from 1 March of year 0 of the proleptic Gregorian calendar to the date, so that
// day numbers of dates a few days apart differ by those days across months and years.
long dayNumber(long year, long month, long day) {
  if (month <= 2) --year;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
}

// The year of a day number.
long yearOfDayNumber(long n) {
  const long era = (n >= 0 ? n : n - 146096) / 146097;
  const long dayOfEra = n - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 March .. 11 February
  return yearOfEra + era * 400 + (shiftedMonth >= 10 ? 1 : 0);
}

// The ISO week of a day number: the week of its Thursday, counted in that Thursday's year.
int isoWeekOfDayNumber(long n) {
  // Day number 0 (1 March of year 0) was a Wednesday; 0 Monday .. 6 Sunday.
  const long weekday = ((n + 2) % 7 + 7) % 7;
  const long thursday = n - weekday + 3;
  const long firstOfYear = dayNumber(yearOfDayNumber(thursday), 1, 1);
  return static_cast<int>((thursday - firstOfYear) / 7 + 1);
}
}  // namespace

int isoWeekNumber(int year, int month, int day) {
  return isoWeekOfDayNumber(dayNumber(year, month, day));
}

int weekNumberOfRow(const DayGrid& grid, int year, int month, int r, int weekStart) {
  if (r < 1 || r > 6) return 0;
  for (int c = 1; c <= 7; ++c) {
    const int d = grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    if (d <= 0) continue;
    // The column of the row's Thursday (Monday first) or Monday (Sunday first).
    const int numbered = weekStart == 1 ? 4 : 2;
    return isoWeekOfDayNumber(dayNumber(year, month, d) + (numbered - c));
  }
  return 0;
}

}  // namespace cc
