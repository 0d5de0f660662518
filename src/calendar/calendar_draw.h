// Drawing one month: a bevelled gradient box, year and month label, the weekday header and
// the day numbers, holidays in their own colour. The drawing works on a canvas with the
// data it is handed; reading the data files and the checks that end the program come
// before it (calendar/month_data.h).
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

#include "calendar/dates.h"
#include "calendar/events.h"
#include "calendar/holiday_sets.h"
#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/output_scale.h"

namespace cc {

using HolidayFlags = std::array<std::int16_t, 8>;

struct TextColours {
  ColourValue ordinary, holiday, year, monthLabel;
};

// The colours drawCalendar writes its texts in: white days, red holidays, a yellow year and a
// green month label.
TextColours calendarTextColours();

// What a month is drawn with besides its settings: the days its additional-holiday set
// colours, for English weekday labels the glyph file of its size (read whole; empty when it
// is not used), and the conventions of TMP\CALE_EX_VAL.TXT (first weekday, Saturday colour,
// year style) with the marks of TMP\EVENTS_VAL.TXT, whose defaults draw the calendar as it
// always was, and the month's events when their marks are on.
struct MonthExtras {
  HolidayDays holidays;
  QByteArray weekdayGlyphs;
  CalendarLook look;
  MonthEvents events;
};

// The width of the week-number column of a calendar of size step s at k times its size
// (0 without week numbers): the box is this much wider, its days this much further right.
float weekNumberColumn(const CalendarLook& look, std::int16_t s, float k = 1.0f);

// Whether a day's cell is large enough for an event's title under its number: at twice the
// canvas's size or more, or at size step 4.
bool cellsHoldTitles(std::int16_t s, float k);

// The title of a day's events as its cell shows it, before it is cut to the cell: the first
// title, a birthday's age after it ("花子 (37)"); empty for a day without events.
QString dayEventTitle(const DayEvents& day);

// The month of the settings (year, month, sizes, styles, flags and colours) with its
// box's top-left at (x, y), on an output picture through the scale: (x, y) is the canvas
// point, placed by the scale, and every length (cells, frame and bevel, font sizes) is times
// the scale's s; the identity scale draws the canvas's own month. A month outside 1..12 draws
// nothing; a weekday style without a header draws the rest.
void drawCalendar(Canvas& canvas, const CalendarSettings& s, float x, float y,
                  const MonthExtras& extras, const OutputScale& scale = {});

// The pixels of the box drawCalendar draws at the identity scale with its top-left at
// (x, y): the outer frame, which holds every text of the month. Its height follows the weeks
// the month takes from the first weekday of `look`.
QRect calendarBox(const CalendarSettings& s, const CalendarLook& look, float x, float y);

// The month's inside at k times its size, the box's top-left at (x, y) of the canvas drawn on.
void drawCalendarBody(Canvas& canvas, const CalendarSettings& s, const DayGrid& grid,
                      const QString& label, float x, float y, const TextColours& colours,
                      const MonthExtras& extras, float k = 1.0f);

// The weekday header: style 1 or 3 as text, 2 as the English glyphs of the file's blocks
// 1..7 (none for a size outside 1..4); another style draws no header. The weekdays stand
// in the columns the first weekday of `look` gives them, Saturday's label in its own colour
// when it is no holiday. At k != 1 the English labels come from the font the glyph files
// were made from (drawWeekdayLabels), or, without that font, as the file's pixels k times
// as large.
void drawWeekdayHeader(Canvas& canvas, const QString& names, std::int16_t weekdayStyle,
                       const HolidayFlags& flags, ColourValue ordinary, ColourValue holiday,
                       float gridX, float gridY, float colW, float rowH, std::int16_t s,
                       const QByteArray& weekdayGlyphs, const CalendarLook& look = {},
                       float k = 1.0f);

void drawWeekdayText(Canvas& canvas, QString names, const HolidayFlags& flags, ColourValue ordinary,
                     ColourValue holiday, float gridX, float gridY, float colW, float rowH,
                     std::int16_t s, const CalendarLook& look = {}, float k = 1.0f);

// One text in the standard face at 12·s·k points, top-left at (x, y).
void drawCalendarText(Canvas& canvas, const QString& text, float x, float y, std::int16_t s,
                      ColourValue c, float k = 1.0f);

}  // namespace cc
