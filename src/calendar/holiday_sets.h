// The additional-holiday sets: DATA\ADDITION_HOLIDAY_0n.TXT lists, month by month, the days
// coloured as holidays besides the chosen weekdays. Line 1 is a heading; line m + 1 holds
// month m as "tag,day,day,...", the tag not read.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

// Line IM + 1 of the file of set n. A missing file or a missing line reads as an empty
// line: no additional holidays.
QString HOLIDAY_LINE(Studio& studio, std::int16_t n, std::int16_t IM);

// True when one of the day fields of the line equals ID. The first field is skipped and at
// most 31 day fields are looked at; each is trimmed, read by the leading-number rule and
// rounded to the nearest integer, halves to even.
bool IS_HOLIDAY_DAY(const QString& line, std::int16_t ID);

}  // namespace cc
