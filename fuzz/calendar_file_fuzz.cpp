// Calendar files for calcanvas-holidays: an iCalendar or CSV file read for a few years (or
// every year) taken from the input's first bytes, within a small work budget, then its days
// written into a set file and read back as the calendar reads them.
#include <QFile>

#include "calendar/holiday_sets.h"
#include "fuzz/fuzz_studio.h"
#include "holidays/calendar_file.h"
#include "holidays/holidays_run.h"

using namespace cc;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::EndOfInput done;
  fuzz::Taker in(data, size);
  // A few years around the present, or all of 1800..2200: the budget, far smaller than a
  // real run's, keeps every input to a moment.
  const int near = 1990 + in.take<std::uint8_t>() % 60;
  const std::uint8_t span = in.take<std::uint8_t>();
  const bool everyYear = span >= 0xF0;
  const int from = everyYear ? 1800 : near;
  const int to = everyYear ? 2200 : from + span % 3;
  const CalendarDays read = readCalendarDays(in.rest(), from, to, 20'000);
  if (read.error != CalendarError::None) {
    if (!read.days.empty() || read.message.isEmpty()) __builtin_trap();
    return 0;
  }
  if (!read.days.empty() && (read.days.first().year() < from || read.days.last().year() > to))
    __builtin_trap();

  // Set 1 as shipped with a day of another year, the days imported into it, read back month
  // by month; the other year's day stays.
  fuzz::FuzzStudio& f = fuzz::freshStudio();
  const QString file = holidaySetFile(1);
  QFile shipped(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA/") + file.mid(5));
  if (!shipped.open(QIODevice::ReadOnly)) __builtin_trap();
  const QByteArray old = shipped.readAll() + "1700/1,5\r\n";
  fuzz::put(file, importedSetBytes(old, QStringLiteral("fuzz"), read.days, from, to));
  for (int y = from; y <= to; ++y)
    for (std::int16_t m = 1; m <= 12; ++m)
      if ((holidayDaysOf(f.studio, 1, y, m) & read.days.of(y, m)) != read.days.of(y, m))
        __builtin_trap();
  if (!holidayDaysOf(f.studio, 1, 1700, 1).test(5)) __builtin_trap();
  return 0;
}
