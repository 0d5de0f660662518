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

}  // namespace cc
