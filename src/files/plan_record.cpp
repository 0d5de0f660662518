#include "files/plan_record.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "files/record_io.h"
#include "files/year_range.h"

namespace cc {
namespace {

// The numbers of an entry's first line, in order, with the range each may take.
struct Field {
  double lo, hi;
};
constexpr std::array<Field, 26> kFields{{
    {kFirstYear, kLastYear},  // year
    {1, 12},                  // month
    {kPlaceLow, kPlaceHigh},  // calendar x
    {kPlaceLow, kPlaceHigh},  // calendar y
    {1, 4},                   // size step
    {-32768, 32767},          // spare
    {1, 4},                   // month style
    {0, kMaxFrameWidth},      // frame width
    {0, 1},                   // fill direction
    {-1, kColourHigh},        // start colour
    {-1, kColourHigh},        // end colour
    {1, 3},                   // weekday style
    {0, 4},                   // extra-holiday set
    {0, 1},                   // Sunday .. Saturday as holidays
    {0, 1},
    {0, 1},
    {0, 1},
    {0, 1},
    {0, 1},
    {0, 1},
    {0, 1},                    // week start
    {kNoColour, kColourHigh},  // Saturday colour
    {0, 1},                    // year style
    {0, 2},                    // fit
    {0, kFocusMost},           // focus x
    {0, kFocusMost},           // focus y
}};
constexpr std::size_t kPlaceX = 2, kPlaceY = 3;

int keyOf(int year, int month) {
  return year * 100 + month;
}

PlanEntry entryOf(const std::array<double, kFields.size()>& v, const QString& path) {
  const auto n = [&](std::size_t i) { return static_cast<std::int16_t>(v[i]); };
  PlanEntry e;
  CalendarSettings& s = e.settings;
  s.backgroundPath = path;
  s.year = n(0);
  s.month = n(1);
  s.calendarX = static_cast<float>(v[kPlaceX]);
  s.calendarY = static_cast<float>(v[kPlaceY]);
  s.sizeStep = n(4);
  s.spare = n(5);
  s.monthStyle = n(6);
  s.frameWidth = n(7);
  s.fillDirection = n(8);
  s.startColour = static_cast<ColourValue>(v[9]);
  s.endColour = static_cast<ColourValue>(v[10]);
  s.weekdayStyle = n(11);
  for (std::size_t k = 0; k < 8; ++k) s.holidayFlags[k] = n(12 + k);
  e.look.weekStart = n(20);
  e.look.saturdayColour = static_cast<ColourValue>(v[21]);
  e.look.yearStyle = n(22);
  e.fit.mode = static_cast<FitMode>(n(23));
  e.fit.focusX = n(24);
  e.fit.focusY = n(25);
  return e;
}

// One entry's numbers line read into v; the problem (without its line) when it is not one.
PlanProblem readNumbers(const QString& line, std::array<double, kFields.size()>& v) {
  RecordReader r(line.toUtf8());
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (r.atEnd()) return {PlanProblem::Kind::CutShort};
    double d = 0;
    if (!r.readNumber(d)) return {PlanProblem::Kind::Garbled};
    // The place may hold a fraction; every other field is a whole number.
    if (i != kPlaceX && i != kPlaceY && d != std::trunc(d)) return {PlanProblem::Kind::Garbled};
    if (d < kFields[i].lo || d > kFields[i].hi) {
      const auto kind = i == 0   ? PlanProblem::Kind::YearOutside
                        : i == 1 ? PlanProblem::Kind::MonthOutside
                                 : PlanProblem::Kind::ValueOutside;
      return {kind, 0, static_cast<qint64>(std::clamp(d, -1e15, 1e15))};
    }
    v[i] = d;
  }
  // The blanks after the last number are read with it: anything left is one item too many.
  if (!r.atEnd()) return {PlanProblem::Kind::Garbled};
  return {};
}

}  // namespace

const PlanEntry* YearPlan::find(int year, int month) const {
  const auto it = entries.find(keyOf(year, month));
  return it == entries.end() ? nullptr : &it->second;
}

namespace {

YearPlan parse(RecordReader& r) {
  YearPlan plan;
  int lineNumber = 0;
  QString numbers, path;
  const auto fail = [&](PlanProblem problem, int line) {
    problem.line = line;
    plan.entries.clear();
    plan.problem = problem;
    return plan;
  };
  while (r.readLine(numbers)) {
    ++lineNumber;
    if (numbers.trimmed().isEmpty()) continue;  // a blank line between entries is no harm
    std::array<double, kFields.size()> v{};
    if (const PlanProblem p = readNumbers(numbers, v)) return fail(p, lineNumber);
    if (!r.readLine(path)) return fail({PlanProblem::Kind::CutShort}, lineNumber + 1);
    ++lineNumber;
    if (path.trimmed().isEmpty()) return fail({PlanProblem::Kind::EmptyPath}, lineNumber);
    const PlanEntry e = entryOf(v, path);
    plan.entries[keyOf(e.settings.year, e.settings.month)] = e;
  }
  return plan;
}

RecordWriter writerOf(const YearPlan& plan) {
  RecordWriter w;
  for (const auto& [key, e] : plan.entries) {
    const CalendarSettings& s = e.settings;
    w.number(s.year).number(s.month).number(s.calendarX).number(s.calendarY);
    w.number(s.sizeStep).number(s.spare).number(s.monthStyle).number(s.frameWidth);
    w.number(s.fillDirection).number(s.startColour).number(s.endColour).number(s.weekdayStyle);
    for (std::int16_t flag : s.holidayFlags) w.number(flag);
    w.number(e.look.weekStart).number(e.look.saturdayColour).number(e.look.yearStyle);
    w.number(static_cast<std::int16_t>(e.fit.mode)).number(e.fit.focusX).number(e.fit.focusY);
    w.line();
    w.line(s.backgroundPath);
  }
  return w;
}

}  // namespace

YearPlan parseYearPlan(const QByteArray& bytes) {
  RecordReader r(bytes);
  return parse(r);
}

QByteArray yearPlanBytes(const YearPlan& plan) {
  return writerOf(plan).bytes();
}

YearPlan readYearPlan(Studio& studio) {
  if (!recordPresent(studio, kYearPlanFile)) return {};
  RecordReader r;
  if (!r.open(studio, kYearPlanFile)) {
    YearPlan plan;
    plan.problem = {PlanProblem::Kind::Unreadable, 0, 0};
    return plan;
  }
  return parse(r);
}

PlanWrite recordPlanEntry(Studio& studio, const PlanEntry& entry) {
  const QString& path = entry.settings.backgroundPath;
  if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
    return PlanWrite::PathHasLineBreak;
  YearPlan plan = readYearPlan(studio);
  if (plan.problem) return PlanWrite::RecordDamaged;
  plan.entries[keyOf(entry.settings.year, entry.settings.month)] = entry;
  return writerOf(plan).commit(studio, kYearPlanFile) ? PlanWrite::Written : PlanWrite::Unwritable;
}

}  // namespace cc
