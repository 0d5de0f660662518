#include "files/calendar_look_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/operations.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\CALE_EX_VAL.TXT");
}

void calendarLookRecord(Studio& studio, std::int16_t op, CalendarLook& look) {
  if (op == kRead) {
    look = CalendarLook();
    RecordReader r;
    if (!recordPresent(studio, kFile) || !r.open(studio, kFile)) return;
    r.update(look.weekStart, 0, 1);
    r.update(look.saturdayColour, kNoColour, 0xFFFFFF);
    r.update(look.yearStyle, 0, 1);
  } else if (op == kWrite) {
    RecordWriter()
        .number(look.weekStart)
        .number(look.saturdayColour)
        .number(look.yearStyle)
        .line()
        .commit(studio, kFile);
  }
}

CalendarLook readCalendarLook(Studio& studio) {
  CalendarLook look;
  calendarLookRecord(studio, kRead, look);
  return look;
}

}  // namespace cc
