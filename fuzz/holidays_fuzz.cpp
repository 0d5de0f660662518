// Additional-holiday set files with dated lines: the month lines, the day test, the days of
// a month of a year and the heading, then the preview that colours them, with the set, the
// year and the month taken from the input's first bytes.
#include <QFile>

#include "calendar/holiday_sets.h"
#include "files/settings_record.h"
#include "fuzz/fuzz_studio.h"
#include "tools/preview.h"

using namespace cc;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::EndOfInput done;
  fuzz::Taker in(data, size);
  const auto set = static_cast<std::int16_t>(in.take<std::uint8_t>() % 5);
  const auto year = static_cast<std::int16_t>(1900 + in.take<std::uint8_t>() % 200);
  const auto month = static_cast<std::int16_t>(1 + in.take<std::uint8_t>() % 12);
  const auto weekday = static_cast<std::int16_t>(in.take<std::int8_t>());
  fuzz::clearWritten();
  const QString file = holidaySetFile(set);
  fuzz::put(file, in.rest());

  fuzz::FuzzStudio& f = fuzz::freshStudio();
  const QString line = holidayLine(f.studio, set, month);
  const HolidayDays days = holidayDaysOfLine(line);
  for (std::int16_t d = 1; d <= 31; ++d)
    if (isListedHoliday(line, d) != days.test(d)) __builtin_trap();
  for (std::int16_t d : {-1, 0, 32}) isListedHoliday(line, d);
  const HolidayDays dated = holidayDaysOf(f.studio, set, year, month);
  // Dated lines only add days to those of the month line.
  if ((dated & days) != days || dated.test(0)) __builtin_trap();
  holidaySetHeading(f.studio, set);
  holidayLine(f.studio, set, weekday);  // any month number, in range or not

  CalendarSettings s;
  s.holidayFlags[0] = set;
  s.year = year;
  s.month = month;
  s.sizeStep = 1;  // the smallest calendar: its days are coloured as in any other
  fuzz::endsProgram([&] {
    writeSettings(f.studio, s);
    showPreview(f.studio);
  });

  // The shipped set comes back for the next input, which may pick another set.
  QFile::remove(f.studio.dir.host(file));
  QFile::copy(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA/") + file.mid(5),
              f.studio.dir.host(file));
  return 0;
}
