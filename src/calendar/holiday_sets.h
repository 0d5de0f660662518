// The additional-holiday sets: DATA\ADDITION_HOLIDAY_0n.TXT lists, month by month, the days
// coloured as holidays besides the chosen weekdays. Line 1 is a heading; line m + 1 holds
// month m as "tag,day,day,...", the tag not read. After these 13 lines a set may hold dated
// lines "YYYY/M,day,day,..." that add their days to that one month of that one year; a
// reader of the 13 lines alone passes over them.
#pragma once

#include <QString>
#include <bitset>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

// Line month + 1 of the file of set n. A missing file or a missing line reads as an empty
// line: no additional holidays.
QString holidayLine(Studio& studio, std::int16_t n, std::int16_t month);

// True when one of the day fields of the line equals the day. The first field is skipped and at
// most 31 day fields are looked at; each is trimmed, read by the leading-number rule and
// rounded to the nearest integer, halves to even.
bool isListedHoliday(const QString& line, std::int16_t day);

// Days 1..31 of a month, bit d set when day d is a holiday.
using HolidayDays = std::bitset<32>;

// The days 1..31 that isListedHoliday finds in the line.
HolidayDays holidayDaysOfLine(const QString& line);

// The days of the month (1..12) of the year that set n colours: those of its month line and
// those of every dated line for that year and month. A missing file marks none. The second
// form reads through the studio's working folder.
HolidayDays holidayDaysOf(const WorkDir& dir, std::int16_t n, int year, std::int16_t month);
HolidayDays holidayDaysOf(Studio& studio, std::int16_t n, int year, std::int16_t month);

// Line 1 of the file of set n, the heading that says what the set is; empty when the file
// is missing.
QString holidaySetHeading(Studio& studio, std::int16_t n);
QString holidaySetHeading(const WorkDir& dir, std::int16_t n);

// The working-directory name of the file of set n.
QString holidaySetFile(std::int16_t n);

}  // namespace cc
