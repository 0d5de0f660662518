// One run of calcanvas-holidays: import a calendar file into a holiday set (or the events
// file), show the days of a set in one year, take a set's dated lines of some years out,
// or list the events of a year.
#pragma once

#include <QByteArray>
#include <QString>

#include "holidays/calendar_file.h"
#include "holidays/holidays_options.h"
#include "platform/command_console.h"

namespace cc {

// The new content of a set file after an import of the years fromYear..toYear: line 1 the
// heading, lines 2..13 as they were (a bare month tag for a line the file lacks), the lines
// after them that are not dated lines as they were, then the dated lines "YYYY/M,d,d,...":
// those of other years as they were and one for every imported month with days, in the
// order of their years. With `add` no dated line is taken out: the lines of a month that
// gets days become one line with their days and the new ones, and the dated lines are in
// the order of their years and months. Lines end in CR LF.
QByteArray importedSetBytes(const QByteArray& old, const QString& heading, const DaysByMonth& days,
                            int fromYear, int toYear, bool add = false);

// Runs a command; the exit code says how it went.
int runHolidays(HolidaysCommand command, const HolidaysOptions& options, CommandConsole& console);

}  // namespace cc
