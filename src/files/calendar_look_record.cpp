#include "files/calendar_look_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/operations.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\CALE_EX_VAL.TXT");
}

void CALE_EX_VAL(Studio& studio, std::int16_t ib, CalendarLook& look) {
  if (ib == kRead) {
    look = CalendarLook();
    RecordReader r;
    if (!recordPresent(studio, kFile) || !r.open(studio, kFile)) return;
    r.update(look.WEEK_START, 0, 1);
    r.update(look.SAT_COLOUR, kNoColour, 0xFFFFFF);
    r.update(look.YEAR_STYLE, 0, 1);
  } else if (ib == kWrite) {
    RecordWriter()
        .number(look.WEEK_START)
        .number(look.SAT_COLOUR)
        .number(look.YEAR_STYLE)
        .line()
        .commit(studio, kFile);
  }
}

CalendarLook readCalendarLook(Studio& studio) {
  CalendarLook look;
  CALE_EX_VAL(studio, kRead, look);
  return look;
}

}  // namespace cc
