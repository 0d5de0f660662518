// The holiday CSV: rows "YYYY/M/D,name" in Shift_JIS or UTF-8, a heading line and "#"
// comments allowed.
#pragma once

#include <QByteArray>

#include "holidays/calendar_file.h"

namespace cc {

// The days of the rows that fall in fromYear..toYear; a file that is no such CSV, or a row
// without a date after the first, is an error.
CalendarDays readHolidayCsv(const QByteArray& bytes, int fromYear, int toYear);

}  // namespace cc
