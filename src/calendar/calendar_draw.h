// Drawing one month: a bevelled gradient box, year and month label, the weekday header and
// the day numbers, holidays in their own colour.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "calendar/dates.h"
#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

using HolidayFlags = std::array<std::int16_t, 8>;

// Everything a month needs besides its place: the fields of the calendar settings.
struct MonthLook {
  HolidayFlags flags{};
  std::int16_t year = 2000;
  std::int16_t month = 1;
  std::int16_t weekdayStyle = 1;
  std::int16_t monthStyle = 1;
  std::int16_t size = 2;
  std::int16_t frameWidth = 16;
  std::int16_t fillDir = 1;
  ColourValue fillStart = 255;
  ColourValue fillEnd = 8388608;
};

struct TextColours {
  ColourValue ordinary, holiday, year, monthLabel;
};

void CALE_DRAW(Studio& studio, const MonthLook& look, float X, float Y);

void CALE_BODY(Studio& studio, const MonthLook& look, const DayGrid& IG, const QString& label,
               float X, float Y, const TextColours& colours);

// The weekday header: style 1 or 3 as text, 2 as English glyphs from DATA\YE<s>.EXZ.
void CALE_DSP_YB(Studio& studio, const QString& names, std::int16_t weekdayStyle,
                 const HolidayFlags& flags, ColourValue ordinary, ColourValue holiday, float gridX,
                 float gridY, float colW, float rowH, std::int16_t s);

void YB_TEXT(Studio& studio, QString names, const HolidayFlags& flags, ColourValue ordinary,
             ColourValue holiday, float gridX, float gridY, float colW, float rowH, std::int16_t s);

// One text in "ＭＳ Ｐゴシック" at 12·s points, top-left at (x, y).
void STYLE_TEXT(Studio& studio, const QString& text, float x, float y, std::int16_t s,
                ColourValue c);

}  // namespace cc
