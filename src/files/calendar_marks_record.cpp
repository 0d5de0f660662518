/*
 * Reads and writes the one-line marks record, which holds the event flag, the week-number flag and
 * the event colour, in that order. The flags are bounded to 0..1 and the colour to 0..0xFFFFFF.
 */
#include "files/calendar_marks_record.h"

#include "files/record_io.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\EVENTS_VAL.TXT");
}

CalendarMarks readCalendarMarks(Studio& studio) {
  CalendarMarks marks;
  RecordReader r;
  if (!r.openPresent(studio, kFile)) return marks;
  r.update(marks.events, 0, 1);
  r.update(marks.weekNumbers, 0, 1);
  r.update(marks.eventColour, 0, 0xFFFFFF);
  return marks;
}

void writeCalendarMarks(Studio& studio, const CalendarMarks& marks) {
  RecordWriter()
      .number(marks.events)
      .number(marks.weekNumbers)
      .number(marks.eventColour)
      .line()
      .commit(studio, kFile);
}

}  // namespace cc
