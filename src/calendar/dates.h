// Gregorian date arithmetic for laying out one month: leap years, month lengths, the
// weekday of a date and the 7-column week grid of a month. No canvas, no files.
#pragma once

#include <array>
#include <cstdint>

namespace cc {

// table[m][k], m = 0..12, k = 0..2. Column 1: days of month m in a common year; column 2:
// days from 1 January to the end of month m (table[0][2] = 0). Column 0 and table[0][1] stay 0.
using MonthTable = std::array<std::array<std::int16_t, 3>, 13>;

// grid[c][r], column c = 1..7 (Sunday..Saturday), row r = 1..6: the day shown in that cell,
// 0 for an empty one. grid[0][0] is the number of rows the month uses (4, 5 or 6); the other
// cells with an index 0 are unused.
using DayGrid = std::array<std::array<std::int16_t, 7>, 8>;

// 1 for a leap year, 0 otherwise.
std::int16_t leapYear(std::int16_t year);

// Days of the month in a common year (February is 28 in every year; the caller adds the
// leap day); 0 for a month outside 1..12, which no month can be drawn with.
std::int16_t daysInMonth(std::int16_t month);

MonthTable monthTable();

// Weekday of a date, 0 = Sunday .. 6 = Saturday, for months 1..12 (the caller has checked
// the month with daysInMonth first). Exact for every date of the years 1800..2200.
std::int16_t dayOfWeek(std::int16_t year, std::int16_t month, std::int16_t day);

// The grid of a month whose day 1 falls on weekday firstWeekday (0..6) and that has dayCount
// (1..31) days; weeks start on Sunday.
DayGrid weekGrid(std::int16_t firstWeekday, std::int16_t dayCount);

// The grid of weeks that start on weekday weekStart (0 Sunday, 1 Monday): column c holds
// weekday (c - 1 + weekStart) mod 7, and the month takes the rows that start needs.
DayGrid weekGrid(std::int16_t firstWeekday, std::int16_t dayCount, std::int16_t weekStart);

// The ISO 8601 week (1..53) of a date: weeks start on Monday, and week 1 is the week that
// holds its year's first Thursday. 28 December 2026 is in week 53, 29 December 2025 in
// week 1 (of 2026). For months 1..12 and the days of the month.
int isoWeekNumber(int year, int month, int day);

// The ISO week a row r (1..6) of the grid of month `month` of `year` is numbered with: the
// week of its Thursday when weeks start on Monday (the row is that week), of its Monday
// when they start on Sunday (the week holding six of its seven days); 0 for an empty row.
int weekNumberOfRow(const DayGrid& grid, int year, int month, int r, int weekStart);

// The weekday (0 Sunday .. 6 Saturday) of grid column c (1..7) for weeks starting on
// weekday weekStart.
constexpr int weekdayOfColumn(int c, int weekStart) {
  return (c - 1 + weekStart) % 7;
}

}  // namespace cc
