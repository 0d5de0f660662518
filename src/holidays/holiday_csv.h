// The holiday CSV: rows "YYYY/M/D,name" in Shift_JIS or UTF-8, a heading line and "#"
// comments allowed.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "holidays/calendar_file.h"

namespace cc {

// The days of the rows that fall in fromYear..toYear; a file that is no such CSV, or a row
// without a date after the first, is an error. Given `events`, the rows go there instead,
// each an event on its date titled with its name.
CalendarDays readHolidayCsv(const QByteArray& bytes, int fromYear, int toYear,
                            std::vector<EventLine>* events = nullptr);

// The text of a file in UTF-8 when its bytes are valid UTF-8, else in Shift_JIS; nothing
// when they are neither.
std::optional<QString> decodeUtf8OrShiftJis(const QByteArray& bytes);

}  // namespace cc
