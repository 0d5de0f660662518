// How well each text of a month reads against its box: the contrast of every text's colour
// with the box colours behind it, along the gradient, where the month's drawing puts it.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "calendar/calendar_draw.h"

namespace cc {

enum class TextKind { Days, Holidays, Saturdays, Year, MonthLabel, Weekdays };

// "平日", "休日", "土曜", "年", "月", "曜日".
QString textKindName(TextKind kind);

struct TextContrast {
  TextKind kind;
  ColourValue colour;
  double ratio;  // the lowest along the part of the gradient the text covers
  QRect where;   // the text's place on the canvas (its cell), at the identity scale
};

// Every text of the month drawn with drawCalendar at (x, y) with `colours`, its colour and
// its contrast with the box behind it: day numbers by their colour (holidays, Saturdays in
// their own colour, the others), the weekday labels, the year and the month label. Empty
// when no box is drawn (no frame, or no start colour).
std::vector<TextContrast> calendarTextContrasts(const CalendarSettings& s,
                                                const MonthExtras& extras, float x, float y,
                                                const TextColours& colours = calendarTextColours());

// The box colour at a canvas row (fill ↓) or column (fill →) of the box of `s` at (x, y),
// as the gradient paints it.
ColourValue boxColourAt(const CalendarSettings& s, const MonthExtras& extras, float x, float y,
                        int position);

}  // namespace cc
