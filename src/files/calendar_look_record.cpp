/*
 * Reads and writes the calendar conventions record. The marks are read from their own record
 * first, so they are filled in even when this record is missing.
 */
#include "files/calendar_look_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\CALE_EX_VAL.TXT");
}

CalendarLook readCalendarLook(Studio& studio) {
  CalendarLook look;
  look.marks = readCalendarMarks(studio);
  RecordReader r;
  if (!r.openPresent(studio, kFile)) return look;
  // Read in the order written: week start, Saturday colour, year style.
  r.update(look.weekStart, 0, 1);
  r.update(look.saturdayColour, kNoColour, 0xFFFFFF);
  r.update(look.yearStyle, 0, 1);
  return look;
}

void writeCalendarLook(Studio& studio, const CalendarLook& look) {
  RecordWriter()
      .number(look.weekStart)
      .number(look.saturdayColour)
      .number(look.yearStyle)
      .line()
      .commit(studio, kFile);
}

}  // namespace cc
