// What the calendar draws beside its days: TMP\EVENTS_VAL.TXT holds, on one line, whether
// the events of DATA\EVENTS.TXT are marked (the panel's "予定"), whether the week numbers
// are drawn ("週番号") and the colour of an event's mark. Without the record (or with a
// value out of its range) neither is drawn and the calendar stays as it always was.
#pragma once

#include <cstdint>

#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

// The cyan an event's mark has unless the record gives another colour: apart from the red
// of holidays and the blue of Saturdays, and clear on the default box's red and navy.
inline constexpr ColourValue kEventCyan = 16776960;

struct CalendarMarks {
  std::int16_t events = 0;       // 1: an event's day is marked, with its title where it fits
  std::int16_t weekNumbers = 0;  // 1: the ISO week numbers in a column left of the weeks
  ColourValue eventColour = kEventCyan;
};

// Reads the record: a missing or unreadable record, or a value outside its range, reads as
// the default of that field (nothing is written).
CalendarMarks readCalendarMarks(Studio& studio);
void writeCalendarMarks(Studio& studio, const CalendarMarks& marks);

}  // namespace cc
