// calcanvas-holidays: holiday sets from calendar files, and what a set holds, on the
// command line without a display.
#include <cstdio>

#include "holidays/holidays_options.h"
#include "holidays/holidays_run.h"

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const cc::ParsedHolidays parsed = cc::parseHolidaysArguments(args);
  cc::StdHolidaysConsole console;
  switch (parsed.command) {
    case cc::HolidaysCommand::Help:
      std::fputs(cc::holidaysUsage().toLocal8Bit().constData(), stdout);
      return cc::kHolidaysOk;
    case cc::HolidaysCommand::Version:
      std::puts(cc::holidaysVersion().toLocal8Bit().constData());
      return cc::kHolidaysOk;
    case cc::HolidaysCommand::BadArguments:
      console.error(parsed.error + QStringLiteral("（使い方: --help）"));
      return cc::kHolidaysBadArguments;
    case cc::HolidaysCommand::Import:
    case cc::HolidaysCommand::Show:
      break;
  }
  return cc::runHolidays(parsed.command, parsed.options, console);
}
