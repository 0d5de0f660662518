#include "calendar/holiday_sets.h"

#include <gtest/gtest.h>

#include <set>

#include "support/scratch_dir.h"

namespace cc {
namespace {

std::set<int> markedDays(const QString& line) {
  std::set<int> days;
  for (int d = 1; d <= 31; ++d)
    if (isListedHoliday(line, d)) days.insert(d);
  return days;
}

std::set<int> daysOf(const HolidayDays& bits) {
  std::set<int> days;
  for (int d = 0; d < 32; ++d)
    if (bits.test(d)) days.insert(d);
  return days;
}

QByteArray thirteenLines(const char* march = "3月,20") {
  return QByteArray("見出し\r\n1月,1\r\n2月\r\n") + march +
         "\r\n4月\r\n5月,3\r\n6月\r\n7月\r\n8月\r\n9月\r\n10月\r\n11月\r\n12月\r\n";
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
      // Blanks inside a number are skipped however many there are, and leading zeros
      // however long: these fields read 110, 12 and 5.
      {"1月,1" + QString(40, ' ') + "1" + QString(30, ' ') + "0", {}},
      {"1月," + QString(70, ' ') + "1 2", {12}},
      {"1月," + QString(100, '0') + "5", {5}},
      {"1月,3." + QString(100, '0') + "1", {3}},
  };
  for (const auto& [line, days] : cases) {
    EXPECT_EQ(markedDays(line), days) << line.toStdString();
    EXPECT_EQ(daysOf(holidayDaysOfLine(line)), days) << line.toStdString();
  }
}

TEST(HolidaySets, DatedLinesAddDaysToOneMonthOfOneYear) {
  test::Scratch s;
  s.write("DATA\\ADDITION_HOLIDAY_04.TXT",
          thirteenLines() +
              "2027/3,21,22\r\n"
              " 2027/3 , 25 ,, x,\r\n"  // blanks, an empty and a non-numeric field
              "2027/03,26\n"            // a leading zero, a bare LF
              "2026/5,4\r\n"
              "2027-3,5\r\n2027/3月,6\r\n2027/,7\r\n/3,8\r\nabc,9\r\n"  // not dated
              "2027/13,10\r\n0/3,11\r\n12027/3,12\r\n");
  const struct {
    int year, month;
    std::set<int> days;
  } cases[] = {
      {2027, 3, {20, 21, 22, 25, 26}},  // the month line applies to every year
      {2026, 3, {20}},                  // a dated line of another year changes nothing
      {2027, 4, {}},                    // nor one of another month
      {2026, 5, {3, 4}},
      {2027, 5, {3}},
      {2027, 1, {1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(daysOf(holidayDaysOf(*s.studio, 4, c.year, c.month)), c.days)
        << c.year << "/" << c.month;
  // A reader of the 13 lines sees the month lines alone.
  EXPECT_EQ(holidayLine(*s.studio, 4, 3), QStringLiteral("3月,20"));
}

TEST(HolidaySets, WithoutDatedLinesAFileReadsAsBefore) {
  test::Scratch s;
  s.write("DATA\\ADDITION_HOLIDAY_02.TXT", thirteenLines("3月, 20 ,,21.5"));
  s.write("DATA\\ADDITION_HOLIDAY_03.TXT", "h\n1月,7\n");  // cut short
  for (int n : {2, 3, 1})                                  // no file for set 1
    for (int year : {1800, 2027, 2200})
      for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(daysOf(holidayDaysOf(*s.studio, n, year, m)),
                  markedDays(holidayLine(*s.studio, n, m)))
            << n << " " << year << "/" << m;
  EXPECT_EQ(daysOf(holidayDaysOf(*s.studio, 2, 2000, 3)), (std::set<int>{20, 22}));
}

TEST(HolidaySets, HeadingIsTheFirstLine) {
  test::Scratch s;
  s.write("DATA\\ADDITION_HOLIDAY_01.TXT", "追加休日1：見出し\r\n1月,1\r\n");
  s.write("DATA\\ADDITION_HOLIDAY_02.TXT", "CR だけの行末\r1月,1\r");
  EXPECT_EQ(holidaySetHeading(*s.studio, 1), QStringLiteral("追加休日1：見出し"));
  EXPECT_EQ(holidaySetHeading(*s.studio, 2), QStringLiteral("CR だけの行末"));
  EXPECT_EQ(holidaySetHeading(*s.studio, 3), QString());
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
    EXPECT_EQ(holidayLine(*s.studio, c.set, c.month), QString::fromUtf8(c.line))
        << c.set << "/" << c.month;
}

TEST(HolidaySets, ShippedSets) {
  test::Scratch s;
  for (int n = 0; n <= 4; ++n) {
    QFile f(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA/ADDITION_HOLIDAY_0%1.TXT").arg(n));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
    s.write(QStringLiteral("DATA\\ADDITION_HOLIDAY_0%1.TXT").arg(n), f.readAll());
    for (int m = 1; m <= 12; ++m)
      EXPECT_TRUE(holidayLine(*s.studio, n, m).startsWith(QStringLiteral("%1月").arg(m)))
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
      {4, 3, {}},  // set 4 holds its days in dated lines
      {4, 11, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(markedDays(holidayLine(*s.studio, c.set, c.month)), c.days)
        << c.set << "/" << c.month;
}

}  // namespace
}  // namespace cc
