// calcanvas-holidays: holiday sets from calendar files, and what a set holds, on the
// command line without a display.
#include <QCoreApplication>
#include <QTranslator>

#include "holidays/holidays_options.h"
#include "holidays/holidays_run.h"
#include "platform/command_console.h"
#include "platform/command_line.h"
#include "platform/command_line_texts.h"

int main(int argc, char** argv) {
  // Help and messages in English unless the locale is Japanese.
  int coreArgc = 1;
  QCoreApplication app(coreArgc, argv);
  QTranslator english;
  if (cc::loadCommandLineTexts(english)) QCoreApplication::installTranslator(&english);
  const cc::ParsedHolidays parsed = cc::parseHolidaysArguments(cc::commandArguments(argc, argv));
  cc::StdConsole console(QStringLiteral("calcanvas-holidays"));
  switch (parsed.command) {
    case cc::HolidaysCommand::Help:
      return cc::printHelp(cc::holidaysUsage());
    case cc::HolidaysCommand::Version:
      return cc::printVersion(QStringLiteral("calcanvas-holidays"));
    case cc::HolidaysCommand::BadArguments:
      return cc::tellMistake(console, parsed.error, cc::kHolidaysBadArguments);
    case cc::HolidaysCommand::Import:
    case cc::HolidaysCommand::Show:
      break;
  }
  return cc::runHolidays(parsed.command, parsed.options, console);
}
