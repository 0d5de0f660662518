// The events file and what writes it: with the first byte even, the input is an events file
// read for a month and a year as the calendar and the listing read it; odd, it is a calendar
// file or an address book whose events are read within a small work budget and imported
// into an events file, which is read back. The year, the month and the years imported come
// from the next bytes.
#include <QList>
#include <algorithm>

#include "calendar/events.h"
#include "files/file_ops.h"
#include "fuzz/fuzz_studio.h"
#include "holidays/calendar_file.h"
#include "holidays/events_run.h"

using namespace cc;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setUp(argc, argv);
  return 0;
}

namespace {

void readEventsFile(const QByteArray& bytes, int year, int month) {
  fuzz::FuzzStudio& f = fuzz::freshStudio();
  fuzz::put(eventsFile(), bytes);
  const MonthEvents found = eventsOfMonth(f.studio.dir, year, month);
  std::array<int, 32> listed{};
  for (const DatedEvent& e : eventsOfYear(f.studio.dir, year)) {
    if (!e.date.isValid() || e.date.year() != year) __builtin_trap();
    if (e.date.month() == month) ++listed[static_cast<std::size_t>(e.date.day())];
  }
  for (int d = 0; d <= 31; ++d) {
    const DayEvents& day = found.days[static_cast<std::size_t>(d)];
    // Day 0 holds nothing; a day keeps a few titles and counts the rest, as the listing does.
    if (day.count != listed[static_cast<std::size_t>(d)] ||
        day.events.size() > static_cast<std::size_t>(std::min(day.count, kEventTitlesPerDay)))
      __builtin_trap();
    for (const DayEvent& e : day.events) {
      if (e.title.size() > kMaxEventTitle || e.title.contains(QLatin1Char('\n')) ||
          e.title.contains(QLatin1Char('\r')) || (e.age && *e.age < 0))
        __builtin_trap();
    }
  }
}

void importEvents(const QByteArray& bytes, int from, int to, bool add) {
  const CalendarEvents read = readCalendarEvents(bytes, from, to, 20'000);
  if (read.error != CalendarError::None) {
    if (!read.events.empty() || read.message.isEmpty()) __builtin_trap();
    return;
  }
  for (const EventLine& e : read.events)
    if (e.repeat == EventRepeat::Once && (e.year < from || e.year > to)) __builtin_trap();
  // An events file with a line of one's own and one of an earlier import of the same file.
  const QByteArray old = "予定\r\n2027/1/1,own\r\n[fuzz.ics]\r\n*/1/2,earlier\r\n[]\r\n";
  const QByteArray written =
      importedEventsBytes(old, QStringLiteral("fuzz.ics"), read.events, from, to, add);
  const QList<QByteArray> lines = splitLines(written);
  const bool earlierAgain = std::any_of(read.events.begin(), read.events.end(), [](const auto& e) {
    return eventLineBytes(e) == "*/1/2,earlier";
  });
  if (!lines.contains("2027/1/1,own") || lines.contains("*/1/2,earlier") != (add || earlierAgain))
    __builtin_trap();
  // Every event is there as the file reads it, on a line of its own that is not cut.
  for (const EventLine& e : read.events) {
    const QByteArray line = eventLineBytes(e);
    if (line.size() > kMaxEventLineBytes || !lines.contains(line) ||
        eventLineOf(line) != std::optional<EventLine>(EventLine{e.repeat, e.year, e.month, e.day,
                                                                eventTitleText(e.title)}))
      __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::EndOfInput done;
  fuzz::Taker in(data, size);
  const bool eventsFileInput = in.take<std::uint8_t>() % 2 == 0;
  const int year = 1990 + in.take<std::uint8_t>() % 60;
  const int month = 1 + in.take<std::uint8_t>() % 12;
  const std::uint8_t span = in.take<std::uint8_t>();
  if (eventsFileInput)
    readEventsFile(in.rest(), year, month);
  else
    importEvents(in.rest(), year, year + span % 3, span & 0x80);
  return 0;
}
