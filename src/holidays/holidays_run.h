// One run of calcanvas-holidays: import a calendar file into a holiday set, or show the
// days of a set in one year.
#pragma once

#include <QByteArray>
#include <QString>

#include "holidays/calendar_file.h"
#include "holidays/holidays_options.h"

namespace cc {

// Where the run reports to. Lines come without the program name in front.
class HolidaysConsole {
 public:
  virtual ~HolidaysConsole() = default;
  virtual void out(const QString& line) = 0;    // the result
  virtual void error(const QString& line) = 0;  // what went wrong
};

// Standard output, and standard error with the program name in front.
class StdHolidaysConsole : public HolidaysConsole {
 public:
  void out(const QString& line) override;
  void error(const QString& line) override;
};

// The new content of a set file after an import: line 1 the heading, lines 2..13 as they
// were (a bare month tag for a line the file lacks), the lines after them that are not
// dated lines as they were, then one dated line "YYYY/M,d,d,..." for every month with days,
// in date order. Lines end in CR LF.
QByteArray importedSetBytes(const QByteArray& old, const QString& heading, const DaysByMonth& days);

// Runs an import or a show; the exit code says how it went.
int runHolidays(HolidaysCommand command, const HolidaysOptions& options, HolidaysConsole& console);

}  // namespace cc
