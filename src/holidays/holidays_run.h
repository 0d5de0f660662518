// One run of calcanvas-holidays: import a calendar file into a holiday set, or show the
// days of a set in one year.
#pragma once

#include <QByteArray>
#include <QString>

#include "holidays/calendar_file.h"
#include "holidays/holidays_options.h"
#include "platform/command_console.h"

namespace cc {

// The new content of a set file after an import: line 1 the heading, lines 2..13 as they
// were (a bare month tag for a line the file lacks), the lines after them that are not
// dated lines as they were, then one dated line "YYYY/M,d,d,..." for every month with days,
// in date order. Lines end in CR LF.
QByteArray importedSetBytes(const QByteArray& old, const QString& heading, const DaysByMonth& days);

// Runs an import or a show; the exit code says how it went.
int runHolidays(HolidaysCommand command, const HolidaysOptions& options, CommandConsole& console);

}  // namespace cc
