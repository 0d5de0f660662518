#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <QDate>
#include <chrono>
#include <map>
#include <vector>

namespace cc {
namespace {

namespace chr = std::chrono;
using Rows = std::vector<std::vector<int>>;

// The rows a month uses, each as its seven cells Sunday..Saturday.
Rows usedRows(const DayGrid& grid) {
  Rows rows;
  for (int r = 1; r <= grid[0][0]; ++r) {
    rows.emplace_back();
    for (int c = 1; c <= 7; ++c) rows.back().push_back(grid[c][r]);
  }
  return rows;
}

TEST(Dates, LeapYearCenturyRules) {
  const std::pair<int, int> cases[] = {{1900, 0}, {2100, 0}, {1800, 0}, {2200, 0},
                                       {2000, 1}, {2024, 1}, {1600, 1}, {2023, 0}};
  for (auto [year, leap] : cases) EXPECT_EQ(leapYear(year), leap) << year;
  for (int y = 1800; y <= 2200; ++y) {
    EXPECT_EQ(leapYear(y), chr::year(y).is_leap() ? 1 : 0) << y;
  }
}

TEST(Dates, MonthLengthsOfACommonYearAndNoneOutsideIt) {
  const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(daysInMonth(m), lengths[m - 1]) << m;
  EXPECT_EQ(daysInMonth(2), 28) << "the caller adds the leap day";
  for (int month : {0, 13, -1}) EXPECT_EQ(daysInMonth(month), 0) << month;
}

TEST(Dates, MonthTableHoldsLengthsAndRunningTotals) {
  const MonthTable table = monthTable();
  const int lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int totals[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  for (int m = 0; m <= 12; ++m) {
    EXPECT_EQ(table[m][0], 0) << m;
    EXPECT_EQ(table[m][1], lengths[m]) << m;
    EXPECT_EQ(table[m][2], totals[m]) << m;
  }
}

TEST(Dates, KnownWeekdays) {
  struct Case {
    int y, m, d, weekday;
  };
  const Case cases[] = {{2024, 1, 1, 1},  {1800, 1, 1, 3}, {2200, 12, 31, 3},
                        {2000, 2, 29, 2}, {2000, 3, 1, 3}, {1900, 3, 1, 4}};
  for (const Case& c : cases) EXPECT_EQ(dayOfWeek(c.y, c.m, c.d), c.weekday) << c.y << c.m;
}

TEST(Dates, EveryDayFrom1800To2200MatchesTheGregorianWeekday) {
  const chr::sys_days first = chr::year(1800) / 1 / 1;
  const chr::sys_days last = chr::year(2200) / 12 / 31;
  for (chr::sys_days day = first; day <= last; day += chr::days(1)) {
    const chr::year_month_day ymd(day);
    const int y = int(ymd.year()), m = unsigned(ymd.month()), d = unsigned(ymd.day());
    ASSERT_EQ(dayOfWeek(y, m, d), int(chr::weekday(day).c_encoding())) << y << "-" << m << "-" << d;
  }
}

// Every month the panel offers, laid out as the calendar does it, against a grid built from
// the calendar library: a day's row is one more than the Sundays after day 1 up to it.
TEST(Dates, EveryMonthGridFrom1800To2200MatchesTheGregorianCalendar) {
  for (int y = 1800; y <= 2200; ++y) {
    for (int m = 1; m <= 12; ++m) {
      int days = daysInMonth(m);
      if (m == 2 && leapYear(y) == 1) ++days;
      const chr::year_month ym = chr::year(y) / m;
      ASSERT_EQ(days, int(unsigned((ym / chr::last).day()))) << y << "-" << m;

      DayGrid want{};
      int row = 1;
      for (int d = 1; d <= days; ++d) {
        const chr::weekday wd{chr::sys_days(ym / d)};
        if (d > 1 && wd == chr::Sunday) ++row;
        want[wd.c_encoding() + 1][row] = d;
      }
      want[0][0] = row;
      ASSERT_EQ(weekGrid(dayOfWeek(y, m, 1), days), want) << y << "-" << m;
    }
  }
}

// Weeks that start on Monday: every month against the calendar library, the week's first
// column a Monday and a new row after every Sunday.
TEST(Dates, EveryMondayFirstGridFrom1800To2200MatchesTheGregorianCalendar) {
  for (int y = 1800; y <= 2200; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const chr::year_month ym = chr::year(y) / m;
      const int days = int(unsigned((ym / chr::last).day()));
      DayGrid want{};
      int row = 1;
      for (int d = 1; d <= days; ++d) {
        const chr::weekday wd{chr::sys_days(ym / d)};
        if (d > 1 && wd == chr::Monday) ++row;
        want[wd.iso_encoding()][row] = d;  // Monday 1 .. Sunday 7
      }
      want[0][0] = row;
      ASSERT_EQ(weekGrid(dayOfWeek(y, m, 1), days, 1), want) << y << "-" << m;
      ASSERT_EQ(weekGrid(dayOfWeek(y, m, 1), days, 0), weekGrid(dayOfWeek(y, m, 1), days));
    }
  }
  EXPECT_EQ(weekdayOfColumn(1, 1), 1) << "Monday first";
  EXPECT_EQ(weekdayOfColumn(7, 1), 0) << "Sunday last";
}

// The ISO week of every day the calendar can show, against Qt's.
TEST(Dates, IsoWeekOfEveryDayFrom1800To2200MatchesQt) {
  for (QDate d(1800, 1, 1); d <= QDate(2200, 12, 31); d = d.addDays(1))
    ASSERT_EQ(isoWeekNumber(d.year(), d.month(), d.day()), d.weekNumber())
        << d.toString(Qt::ISODate).toStdString();
}

// A row is numbered with the ISO week that holds most of its seven days: all seven when
// weeks start on Monday, six (Monday to Saturday) when they start on Sunday.
TEST(Dates, EveryGridRowFrom1800To2200TakesTheWeekOfMostOfItsDays) {
  for (int weekStart : {0, 1}) {
    for (int y = 1800; y <= 2200; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const int days = QDate(y, m, 1).daysInMonth();
        const DayGrid grid = weekGrid(dayOfWeek(y, m, 1), days, weekStart);
        for (int r = 1; r <= grid[0][0]; ++r) {
          int c = 1;
          while (grid[c][r] == 0) ++c;
          const QDate first = QDate(y, m, grid[c][r]).addDays(1 - c);
          std::map<int, int> weeks;
          for (int i = 0; i < 7; ++i) ++weeks[first.addDays(i).weekNumber()];
          int most = 0, mostDays = 0;
          for (auto [week, n] : weeks)
            if (n > mostDays) most = week, mostDays = n;
          ASSERT_EQ(weekNumberOfRow(grid, y, m, r, weekStart), most)
              << y << "-" << m << " row " << r << " start " << weekStart;
        }
        ASSERT_EQ(weekNumberOfRow(grid, y, m, grid[0][0] + 1, weekStart), 0) << "an empty row";
      }
    }
  }
}

// Across the turn of 2026 into 2027, which has a week 53, and of 2025 into 2026.
TEST(Dates, WeekNumbersAcrossTheTurnOfTheYear) {
  struct Case {
    int y, m, weekStart;
    std::vector<int> weeks;  // of the month's rows
  } const cases[] = {
      {2026, 12, 1, {49, 50, 51, 52, 53}},  // 28 Dec - 3 Jan is week 53
      {2027, 1, 1, {53, 1, 2, 3, 4}},
      {2026, 12, 0, {49, 50, 51, 52, 53}},  // Sunday 27 Dec - Saturday 2 Jan
      {2027, 1, 0, {53, 1, 2, 3, 4, 5}},
      {2025, 12, 1, {49, 50, 51, 52, 1}},  // Monday 29 Dec 2025 is in week 1 of 2026
      {2025, 12, 0, {49, 50, 51, 52, 1}},
  };
  EXPECT_EQ(isoWeekNumber(2026, 12, 28), 53);
  EXPECT_EQ(isoWeekNumber(2027, 1, 3), 53);
  EXPECT_EQ(isoWeekNumber(2025, 12, 29), 1);
  for (const Case& c : cases) {
    const DayGrid grid =
        weekGrid(dayOfWeek(c.y, c.m, 1), QDate(c.y, c.m, 1).daysInMonth(), c.weekStart);
    std::vector<int> weeks;
    for (int r = 1; r <= grid[0][0]; ++r)
      weeks.push_back(weekNumberOfRow(grid, c.y, c.m, r, c.weekStart));
    EXPECT_EQ(weeks, c.weeks) << c.y << "-" << c.m << " start " << c.weekStart;
  }
}

// Rows follow the first column: February 2027 starts on a Monday (4 rows Monday first, 5
// Sunday first); August 2021 starts on a Sunday (5 rows Sunday first, 6 Monday first).
TEST(Dates, MondayFirstTakesTheRowsItsFirstColumnNeeds) {
  struct Case {
    int y, m, sundayRows, mondayRows;
  } cases[] = {
      {2027, 2, 5, 4}, {2021, 8, 5, 6}, {1800, 1, 5, 5}, {2200, 12, 5, 5}, {2015, 2, 4, 5}};
  for (const Case& c : cases) {
    int days = daysInMonth(c.m);
    if (c.m == 2 && leapYear(c.y) == 1) ++days;
    const auto first = dayOfWeek(c.y, c.m, 1);
    EXPECT_EQ(weekGrid(first, days, 0)[0][0], c.sundayRows) << c.y << "-" << c.m;
    EXPECT_EQ(weekGrid(first, days, 1)[0][0], c.mondayRows) << c.y << "-" << c.m;
  }
}

TEST(Dates, GridsOfFourFiveAndSixRows) {
  struct Case {
    int wk1, days;
    Rows rows;
  };
  const Case cases[] = {
      {0,
       28,  // February 2015
       {{1, 2, 3, 4, 5, 6, 7},
        {8, 9, 10, 11, 12, 13, 14},
        {15, 16, 17, 18, 19, 20, 21},
        {22, 23, 24, 25, 26, 27, 28}}},
      {4,
       29,  // February 2024
       {{0, 0, 0, 0, 1, 2, 3},
        {4, 5, 6, 7, 8, 9, 10},
        {11, 12, 13, 14, 15, 16, 17},
        {18, 19, 20, 21, 22, 23, 24},
        {25, 26, 27, 28, 29, 0, 0}}},
      {6,
       31,  // August 2020
       {{0, 0, 0, 0, 0, 0, 1},
        {2, 3, 4, 5, 6, 7, 8},
        {9, 10, 11, 12, 13, 14, 15},
        {16, 17, 18, 19, 20, 21, 22},
        {23, 24, 25, 26, 27, 28, 29},
        {30, 31, 0, 0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    const DayGrid grid = weekGrid(c.wk1, c.days);
    EXPECT_EQ(usedRows(grid), c.rows) << c.days;
    for (int r = grid[0][0] + 1; r <= 6; ++r) {
      for (int col = 1; col <= 7; ++col) EXPECT_EQ(grid[col][r], 0) << r << "," << col;
    }
  }
  EXPECT_EQ(dayOfWeek(2015, 2, 1), 0);
  EXPECT_EQ(dayOfWeek(2024, 2, 1), 4);
  EXPECT_EQ(dayOfWeek(2020, 8, 1), 6);
}

}  // namespace
}  // namespace cc
