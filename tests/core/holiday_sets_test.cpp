#include "calendar/holiday_sets.h"

#include <gtest/gtest.h>

#include <set>

#include "support/scratch_dir.h"

namespace cc {
namespace {

std::set<int> markedDays(const QString& line) {
  std::set<int> days;
  for (int d = 1; d <= 31; ++d)
    if (IS_HOLIDAY_DAY(line, d)) days.insert(d);
  return days;
}

TEST(HolidaySets, DayFieldsAfterTheMonthTagMarkDays) {
  const QString zeros30 = QStringLiteral(",0").repeated(30);
  const std::pair<QString, std::set<int>> cases[] = {
      {"5,3,21", {3, 21}},  // the tag 5 is not a day
      {"5月, 7 ,,12abc, x ,", {7, 12}},
      {"1月,2.5,3.5,4.5,6.4,8.6", {2, 4, 6, 9}},  // halves to the even neighbour
      {"", {}},
      {"12月", {}},
      {"1月" + zeros30 + ",9,10", {9}},  // field 32 is the last one looked at
  };
  for (const auto& [line, days] : cases) EXPECT_EQ(markedDays(line), days) << line.toStdString();
}

TEST(HolidaySets, LineOfAMonthAndEmptyWhenMissing) {
  test::Scratch s;
  s.write("DATA\\ADDITION_HOLIDAY_01.TXT", "見出し\r\n1月,1\r\n2月,11,23\r\n");
  s.write("DATA\\ADDITION_HOLIDAY_00.TXT", "h\n1月\n2月,3\n");
  const struct {
    int set, month;
    const char* line;
  } cases[] = {
      {1, 1, "1月,1"}, {1, 2, "2月,11,23"}, {1, 3, ""},
      {1, 12, ""},     {0, 2, "2月,3"},     {2, 1, ""},  // no file for set 2
  };
  for (const auto& c : cases)
    EXPECT_EQ(HOLIDAY_LINE(*s.studio, c.set, c.month), QString::fromUtf8(c.line))
        << c.set << "/" << c.month;
}

TEST(HolidaySets, ShippedSets) {
  test::Scratch s;
  for (int n = 0; n <= 4; ++n) {
    QFile f(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA/ADDITION_HOLIDAY_0%1.TXT").arg(n));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
    s.write(QStringLiteral("DATA\\ADDITION_HOLIDAY_0%1.TXT").arg(n), f.readAll());
    for (int m = 1; m <= 12; ++m)
      EXPECT_TRUE(HOLIDAY_LINE(*s.studio, n, m).startsWith(QStringLiteral("%1月").arg(m)))
          << n << "/" << m;
  }
  const struct {
    int set, month;
    std::set<int> days;
  } cases[] = {
      {0, 1, {}},
      {0, 5, {}},
      {1, 2, {11, 23}},
      {1, 5, {3, 4, 5}},
      {1, 12, {}},
      {2, 1, {1, 2, 3}},
      {2, 12, {29, 30, 31}},
      {3, 5, {1, 2, 3, 4, 5}},
      {3, 8, {11, 13, 14, 15, 16}},
      {4, 3, {20}},
      {4, 9, {23}},
      {4, 11, {3, 23}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(markedDays(HOLIDAY_LINE(*s.studio, c.set, c.month)), c.days)
        << c.set << "/" << c.month;
}

}  // namespace
}  // namespace cc
