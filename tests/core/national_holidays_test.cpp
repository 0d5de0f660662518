#include "calendar/national_holidays.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <map>
#include <set>

#include "calendar/equinox.h"
#include "calendar/holiday_sets.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

// "YYYY/M/D" -> name, from the government's published list of national holidays and other
// days off, 1955..2027 (kept as dates and names, UTF-8).
std::map<QString, QString> publishedList() {
  QFile f(QStringLiteral(CALCANVAS_SOURCE_DIR "/tests/data/national_holidays_1955_2027.csv"));
  std::map<QString, QString> list;
  if (!f.open(QIODevice::ReadOnly)) return list;
  for (const QByteArray& line : f.readAll().split('\n')) {
    const QList<QByteArray> fields = line.trimmed().split(',');
    if (fields.size() == 2 && !line.startsWith('#'))
      list[QString::fromUtf8(fields[0])] = QString::fromUtf8(fields[1]);
  }
  return list;
}

QString dateKey(int year, int month, int day) {
  return QStringLiteral("%1/%2/%3").arg(year).arg(month).arg(day);
}

TEST(NationalHolidays, MatchThePublishedListBothWays) {
  const std::map<QString, QString> published = publishedList();
  ASSERT_EQ(published.size(), 1067u) << "fixture missing or cut short";
  std::map<QString, QString> computed;
  for (int y = 1955; y <= 2027; ++y)
    for (const NationalHoliday& h : nationalHolidays(y))
      computed[dateKey(y, h.month, h.day)] = h.name;
  for (const auto& [date, name] : published) {
    const auto it = computed.find(date);
    if (it == computed.end())
      ADD_FAILURE() << "listed, not computed: " << date.toStdString() << " " << name.toStdString();
    else
      EXPECT_EQ(it->second, name) << date.toStdString();
  }
  for (const auto& [date, name] : computed)
    EXPECT_TRUE(published.count(date))
        << "computed, not listed: " << date.toStdString() << " " << name.toStdString();
}

// The published equinox days against the astronomical computation alone.
TEST(NationalHolidays, EquinoxDaysOfThePublishedList) {
  int seen = 0;
  for (const auto& [date, name] : publishedList()) {
    const bool spring = name == QStringLiteral("春分の日");
    if (!spring && name != QStringLiteral("秋分の日")) continue;
    const int year = date.section('/', 0, 0).toInt();
    const CivilInstant jst = solarLongitudeInJst(year, spring ? 0 : 180);
    EXPECT_EQ(dateKey(jst.year, jst.month, jst.day), date) << name.toStdString();
    ++seen;
  }
  EXPECT_EQ(seen, 2 * (2027 - 1955 + 1));
}

TEST(NationalHolidays, YearsOutsideTheListedOnes) {
  const auto days = [](int year) {
    std::set<QString> out;
    for (const NationalHoliday& h : nationalHolidays(year))
      out.insert(QStringLiteral("%1/%2").arg(h.month).arg(h.day));
    return out;
  };
  // The act came into force on 20 July 1948.
  EXPECT_EQ(days(1948), (std::set<QString>{"9/23", "11/3", "11/23"}));
  EXPECT_TRUE(days(1947).empty());
  EXPECT_TRUE(days(2201).empty());
  // Projections under today's law: the spring equinox day falls on 19 March in 2092 and
  // 2096; Sunday holidays give the next free day off.
  EXPECT_TRUE(days(2092).count("3/19"));
  EXPECT_TRUE(days(2096).count("3/19"));
  EXPECT_EQ(days(2200), (std::set<QString>{"1/1", "1/13", "2/11", "2/23", "2/24", "3/21", "4/29",
                                           "5/3", "5/4", "5/5", "5/6", "7/21", "8/11", "9/15",
                                           "9/23", "10/13", "11/3", "11/23", "11/24"}));
}

TEST(NationalHolidays, CommittedSetFourIsWhatTheGeneratorMakes) {
  QFile f(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA/ADDITION_HOLIDAY_04.TXT"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray committed = f.readAll();
  EXPECT_TRUE(committed == makeNationalHolidaySet())
      << "data/DATA/ADDITION_HOLIDAY_04.TXT is stale: run make_holiday_set_04 data/DATA";

  // Read back as the calendar reads it, every month of every year has its holidays.
  test::Scratch s;
  s.write(QStringLiteral("DATA\\ADDITION_HOLIDAY_04.TXT"), committed);
  const QString heading = holidaySetHeading(*s.studio, 4);
  EXPECT_TRUE(heading.contains(QStringLiteral("1948年～2200年"))) << heading.toStdString();
  EXPECT_TRUE(heading.contains(QStringLiteral("2028年以降は現行法による推計")))
      << heading.toStdString();
  for (int y = kNationalHolidaysFirstYear; y <= kNationalHolidaysLastYear; ++y) {
    HolidayDays expected[13];
    for (const NationalHoliday& h : nationalHolidays(y)) expected[h.month].set(h.day);
    for (std::int16_t m = 1; m <= 12; ++m)
      ASSERT_EQ(holidayDaysOf(*s.studio, 4, y, m), expected[m]) << y << "/" << m;
  }
}

// Published instants (UT, to the minute) of equinoxes, computed to within a minute; and
// the Sun's apparent longitude of the textbook example (1992 October 13.0 TT, 199.906061°
// with the full nutation series, which the four-term nutation meets to 0.5").
TEST(Equinox, InstantsAndApparentLongitude) {
  EXPECT_NEAR(sunApparentLongitude(2448908.5), 199.906061, 0.5 / 3600);
  const struct {
    int year;
    double longitude;
    int month, day, hour, minute;
  } published[] = {
      {2000, 0, 3, 20, 7, 35},    {2000, 180, 9, 22, 17, 27}, {2012, 0, 3, 20, 5, 14},
      {2012, 180, 9, 22, 14, 49}, {2024, 0, 3, 20, 3, 6},     {2024, 180, 9, 22, 12, 44},
  };
  for (const auto& p : published) {
    const double jde = solarLongitudeInstant(p.year, p.longitude);
    EXPECT_NEAR(std::remainder(sunApparentLongitude(jde) - p.longitude, 360.0), 0, 1e-6);
    const double ut = jde - deltaTSeconds(p.year + 0.5) / 86400;
    const double expected = julianDay(p.year, p.month, p.day) + (p.hour + p.minute / 60.0) / 24;
    EXPECT_NEAR((ut - expected) * 1440, 0, 1.0) << p.year << " " << p.longitude;
  }
  // 22 September 2012 at 14:49 UT is 23:49 in Japan, still the 22nd.
  const CivilInstant jst = solarLongitudeInJst(2012, 180);
  EXPECT_EQ(std::make_pair(jst.month, jst.day), std::make_pair(9, 22));
  EXPECT_GT(jst.hours, 23.5);
}

}  // namespace
}  // namespace cc
