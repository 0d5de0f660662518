// The calendar preview redrawn on a panel click, with a holiday set of 3,000 dated lines
// against one of the 13 month lines alone; and reading the set's days by themselves.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_support.h"
#include "calendar/holiday_sets.h"
#include "files/settings_record.h"
#include "platform/studio.h"
#include "tools/preview.h"

namespace {

QByteArray monthLines() {
  QByteArray out = "見出し\r\n";
  for (int m = 1; m <= 12; ++m) out += QByteArray::number(m) + "月\r\n";
  return out;
}

// 3,000 dated lines, 250 years of 12 months with a few days each; the drawn month's line
// comes last so every line is looked at.
QByteArray datedSet() {
  QByteArray out = monthLines();
  for (int y = 1751; y <= 2000; ++y)
    for (int m = 1; m <= 12; ++m)
      out +=
          QByteArray::number(y == 2000 ? 2001 : y) + '/' + QByteArray::number(m) + ",1,15,23\r\n";
  out += "2000/1,10\r\n";
  return out;
}

struct Bench {
  explicit Bench(const QByteArray& set) : studio(dialogs, panel, cc::WorkDir(dir.path())) {
    for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
    QFile file(studio.dir.host(QStringLiteral("DATA\\ADDITION_HOLIDAY_04.TXT")));
    file.open(QIODevice::WriteOnly);
    file.write(set);
    file.close();
    cc::CalendarSettings s = cc::readSettings(studio);
    s.holidayFlags[0] = 4;
    s.year = 2000;
    s.month = 1;
    cc::writeSettings(studio, s);
  }
  QTemporaryDir dir;
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio;
};

void BM_PreviewRedraw(benchmark::State& state) {
  Bench b(state.range(0) ? datedSet() : monthLines());
  for (auto _ : state) cc::showPreview(b.studio);
}
BENCHMARK(BM_PreviewRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HolidayDaysOf(benchmark::State& state) {
  Bench b(state.range(0) ? datedSet() : monthLines());
  for (auto _ : state) benchmark::DoNotOptimize(cc::holidayDaysOf(b.studio, 4, 2000, 1));
  if (state.range(0) && cc::holidayDaysOf(b.studio, 4, 2000, 1).count() != 1)
    state.SkipWithError("the dated line was not read");
}
BENCHMARK(BM_HolidayDaysOf)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
