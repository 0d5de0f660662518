#include "calendar/national_holidays.h"

#include <chrono>
#include <map>

#include "calendar/equinox.h"

namespace cc {
namespace {

using namespace std::chrono;

constexpr sys_days on(int y, unsigned m, unsigned d) {
  return sys_days{year{y} / month{m} / day{d}};
}

// Dates on which the act or an amendment came into force.
constexpr sys_days kActInForce = on(1948, 7, 20);              // 昭和23年法律第178号
constexpr sys_days kSubstituteDays = on(1973, 4, 12);          // 昭和48年法律第10号
constexpr sys_days kSandwichedDays = on(1985, 12, 27);         // 昭和60年法律第103号
constexpr sys_days kWiderSubstitutes = on(2007, 1, 1);         // 平成17年法律第43号
constexpr sys_days kOldEmperorBirthdayEnds = on(2019, 4, 30);  // 退位特例法 附則

// The n-th Monday of a month (Happy Monday days).
sys_days nthMonday(int y, unsigned m, unsigned n) {
  return sys_days{year{y} / month{m} / weekday_indexed{Monday, n}};
}

unsigned equinoxDay(int y, double longitude) {
  return static_cast<unsigned>(solarLongitudeInJst(y, longitude).day);
}

// The days the act names as national holidays (国民の祝日) in year y, with the single days
// that special acts made holidays; substitute and sandwiched days come later.
std::map<sys_days, QString> holidaysByLaw(int y) {
  std::map<sys_days, QString> law;
  auto add = [&](sys_days d, const char* name) {
    if (d >= kActInForce) law[d] = QString::fromUtf8(name);
  };

  add(on(y, 1, 1), "元日");
  add(y < 2000 ? on(y, 1, 15) : nthMonday(y, 1, 2), "成人の日");
  if (y >= 1967) add(on(y, 2, 11), "建国記念の日");  // 2/11 by the cabinet order of 1966
  if (y >= 2020) add(on(y, 2, 23), "天皇誕生日");
  add(on(y, 3, equinoxDay(y, 0)), "春分の日");
  add(on(y, 4, 29), y < 1989 ? "天皇誕生日" : y < 2007 ? "みどりの日" : "昭和の日");
  add(on(y, 5, 3), "憲法記念日");
  if (y >= 2007) add(on(y, 5, 4), "みどりの日");
  add(on(y, 5, 5), "こどもの日");

  // 海の日 from 1996; a Monday from 2003; moved for the Olympic Games in 2020 and 2021.
  if (y == 2020)
    add(on(y, 7, 23), "海の日");
  else if (y == 2021)
    add(on(y, 7, 22), "海の日");
  else if (y >= 2003)
    add(nthMonday(y, 7, 3), "海の日");
  else if (y >= 1996)
    add(on(y, 7, 20), "海の日");

  // 山の日 from 2016, moved in the Olympic years.
  if (y >= 2016) add(y == 2020 ? on(y, 8, 10) : y == 2021 ? on(y, 8, 8) : on(y, 8, 11), "山の日");

  if (y >= 1966) add(y < 2003 ? on(y, 9, 15) : nthMonday(y, 9, 3), "敬老の日");
  add(on(y, 9, equinoxDay(y, 180)), "秋分の日");

  // 体育の日 from 1966, a Monday from 2000, renamed スポーツの日 from 2020. The published
  // list already names the 2019 day by both names.
  if (y >= 2020) {
    add(y == 2020 ? on(y, 7, 24) : y == 2021 ? on(y, 7, 23) : nthMonday(y, 10, 2), "スポーツの日");
  } else if (y >= 1966) {
    add(y < 2000 ? on(y, 10, 10) : nthMonday(y, 10, 2),
        y == 2019 ? "体育の日（スポーツの日）" : "体育の日");
  }
  add(on(y, 11, 3), "文化の日");
  add(on(y, 11, 23), "勤労感謝の日");
  if (y >= 1989 && on(y, 12, 23) < kOldEmperorBirthdayEnds) add(on(y, 12, 23), "天皇誕生日");

  // Single days made holidays by their own acts.
  const struct {
    sys_days date;
    const char* name;
  } oneOff[] = {
      {on(1959, 4, 10), "結婚の儀"},           // 昭和34年法律第16号
      {on(1989, 2, 24), "大喪の礼"},           // 平成元年法律第4号
      {on(1990, 11, 12), "即位礼正殿の儀"},    // 平成2年法律第24号
      {on(1993, 6, 9), "結婚の儀"},            // 平成5年法律第32号
      {on(2019, 5, 1), "休日（祝日扱い）"},    // 平成30年法律第99号: counted as national
      {on(2019, 10, 22), "休日（祝日扱い）"},  // holidays for the rules below
  };
  for (const auto& d : oneOff)
    if (year_month_day{d.date}.year() == year{y}) add(d.date, d.name);
  return law;
}

}  // namespace

std::vector<NationalHoliday> nationalHolidays(int y) {
  if (y < kNationalHolidaysFirstYear || y > kNationalHolidaysLastYear) return {};
  std::map<sys_days, QString> holidays = holidaysByLaw(y);
  const auto isHoliday = [&](sys_days d) { return holidays.count(d) != 0; };
  const QString dayOff = QStringLiteral("休日");

  // Substitute holidays (振替休日): a national holiday on a Sunday gives the next day off;
  // from 2007 the next day that is not itself a national holiday.
  std::map<sys_days, QString> substitutes;
  for (const auto& [d, name] : holidays) {
    if (d < kSubstituteDays || weekday{d} != Sunday) continue;
    sys_days next = d + std::chrono::days{1};
    if (d >= kWiderSubstitutes)
      while (isHoliday(next)) next += std::chrono::days{1};
    if (!isHoliday(next)) substitutes[next] = dayOff;
  }

  // Days between two national holidays (国民の休日). Until 2006 not a Sunday and not a
  // substitute holiday; from 2007 any day that is not a national holiday.
  std::map<sys_days, QString> sandwiched;
  for (const auto& [d, name] : holidays) {
    const sys_days between = d + std::chrono::days{1};
    if (between < kSandwichedDays || isHoliday(between) ||
        !isHoliday(between + std::chrono::days{1}))
      continue;
    if (between < kWiderSubstitutes &&
        (weekday{between} == Sunday || substitutes.count(between) != 0))
      continue;
    sandwiched[between] = dayOff;
  }
  holidays.insert(substitutes.begin(), substitutes.end());
  holidays.insert(sandwiched.begin(), sandwiched.end());

  std::vector<NationalHoliday> out;
  for (const auto& [d, name] : holidays) {
    const year_month_day ymd{d};
    if (ymd.year() != year{y}) continue;
    out.push_back({static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day())), name});
  }
  return out;
}

QByteArray makeNationalHolidaySet() {
  const QString heading =
      QStringLiteral(
          "追加休日4：日本の国民の祝日・休日（振替休日と国民の休日を含む）、%1年～%2年の"
          "年ごとの暦。祝日法とその改正・特例法を各年に当てはめ、春分の日・秋分の日は"
          "天文計算で求めたもの。%3年以降は現行法による推計で、公表された暦ではありません")
          .arg(kNationalHolidaysFirstYear)
          .arg(kNationalHolidaysLastYear)
          .arg(kNationalHolidaysLastPublishedYear + 1);
  QByteArray out = heading.toUtf8() + "\r\n";
  for (int m = 1; m <= 12; ++m) out += QByteArray::number(m) + "月\r\n";
  for (int y = kNationalHolidaysFirstYear; y <= kNationalHolidaysLastYear; ++y) {
    QByteArray line;
    int lineMonth = 0;
    for (const NationalHoliday& h : nationalHolidays(y)) {
      if (h.month != lineMonth) {
        if (!line.isEmpty()) out += line + "\r\n";
        line = QByteArray::number(y) + '/' + QByteArray::number(h.month);
        lineMonth = h.month;
      }
      line += ',' + QByteArray::number(h.day);
    }
    if (!line.isEmpty()) out += line + "\r\n";
  }
  return out;
}

}  // namespace cc
