#include "calendar/calendar_draw.h"

#include <cmath>

#include "calendar/bevel_box.h"
#include "calendar/block_file.h"
#include "calendar/holiday_sets.h"
#include "calendar/labels.h"
#include "calendar/weekday_blocks.h"
#include "files/messages.h"
#include "files/text_split.h"

namespace cc {
namespace {
const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
// The layout gives a two-digit day 20·s pixels at 12·s points, which assumes half-width
// digits (0.5 em). The proportional gothic's digits are 0.63 em, so "10" would fill its
// whole column and neighbouring numbers would run together; numbers are drawn in the
// same family's fixed-width face, whose digits are half-width.
const QString kNumberFace = QStringLiteral("IPAGothic");

bool digitsOnly(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar ch : text)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  return true;
}
}  // namespace

void CALE_DRAW(Studio& studio, const MonthLook& look, float X, float Y) {
  const TextColours colours{QB_COLOR(15), QB_COLOR(12), QB_COLOR(14), QB_COLOR(10)};
  const QString label = MONTH_LABEL(look.month, look.monthStyle);
  // The month is checked before any weekday is worked out.
  std::int16_t days = CALE_JUN(studio.dialogs, look.year, look.month);
  if (look.month == 2 && LEAP_YEAR(look.year) == 1) ++days;
  const std::int16_t firstWeekday = DAY_OF_WEEK(look.year, look.month, 1);
  const DayGrid IG = CALE_GRID(firstWeekday, days);
  CALE_BODY(studio, look, IG, label, X, Y, colours);
}

void CALE_BODY(Studio& studio, const MonthLook& look, const DayGrid& IG, const QString& label,
               float X, float Y, const TextColours& colours) {
  if (look.year == 2190 && look.month == 3 && look.weekdayStyle == 2 && look.frameWidth == 16)
    SHOW_NOTICE(studio.dialogs);

  const std::int16_t s = look.size;
  const float IW = look.frameWidth;
  const float colW = 20.0f * s;
  const float rowH = 18.0f * s;
  const float gridX = X + colW / 4 + IW;
  const float gridY = Y + 2.5f * rowH + IW;
  const float left = std::floor(gridX - colW / 4 - IW + 0.5f);
  const float top = std::floor(gridY - 2.5f * rowH - IW + 0.5f);
  const float right = gridX + 7 * colW + IW;
  const float bottom = gridY + IG[0][0] * rowH + IW;
  BEVEL_NIJIBOX(studio, look.frameWidth, look.fillDir, left, top, right, bottom, look.fillStart,
                look.fillEnd);

  CALE_DSP_YB(studio, kWeekdayNames, look.weekdayStyle, look.flags, colours.ordinary,
              colours.holiday, gridX, gridY, colW, rowH, s);

  // The set's month line (HOLIDAY_LINE, IS_HOLIDAY_DAY) and its dated lines for this year.
  const HolidayDays holidays = holidayDaysOf(studio, look.flags[0], look.year, look.month);
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const std::int16_t d = IG[c][r];
      if (d <= 0) continue;
      float x = gridX + (c - 1) * colW;
      const float y = gridY + (r - 1) * rowH;
      if (d < 10) x += 4.0f * s;  // one-digit numbers sit under the units of two-digit ones
      ColourValue colour = look.flags[c] == 1 ? colours.holiday : colours.ordinary;
      if (holidays.test(static_cast<std::size_t>(d))) colour = colours.holiday;
      STYLE_TEXT(studio, QString::number(d), x, y, s, colour);
    }
  }
  STYLE_TEXT(studio, label, gridX + 64.0f * s, gridY - 40.0f * s, s, colours.monthLabel);
  STYLE_TEXT(studio, QString::number(look.year), gridX + 10.0f * s, gridY - 40.0f * s, s,
             colours.year);
}

void CALE_DSP_YB(Studio& studio, const QString& names, std::int16_t weekdayStyle,
                 const HolidayFlags& flags, ColourValue ordinary, ColourValue holiday, float gridX,
                 float gridY, float colW, float rowH, std::int16_t s) {
  if (weekdayStyle == 1 || weekdayStyle == 3) {
    YB_TEXT(studio, names, flags, ordinary, holiday, gridX, gridY, colW, rowH, s);
  } else if (weekdayStyle == 2) {
    if (s < 1 || s > 4) return;  // no glyph file for other sizes
    const QPoint origin = weekdayHeaderOrigin(s);
    const float originX = gridX + origin.x(), originY = gridY + origin.y();
    const QString file = QStringLiteral("DATA\\YE%1.EXZ").arg(s);
    for (std::int16_t i = 1; i <= 7; ++i)
      GLYPH_DRAW(studio, file, i, originX, originY, flags[i] != 0 ? holiday : ordinary);
  } else {
    MSG_FATAL(studio.dialogs, QStringLiteral("Sub CALE_DSP_YB"));
  }
}

void YB_TEXT(Studio& studio, QString names, const HolidayFlags& flags, ColourValue ordinary,
             ColourValue holiday, float gridX, float gridY, float colW, float rowH,
             std::int16_t s) {
  for (int i = 1; i <= 7; ++i) {
    QString name;
    SPLIT_CSV(names, name);
    STYLE_TEXT(studio, name, gridX + (i - 1) * colW, gridY - rowH, s,
               flags[i] == 1 ? holiday : ordinary);
  }
}

void STYLE_TEXT(Studio& studio, const QString& text, float x, float y, std::int16_t s,
                ColourValue c) {
  FontState& font = studio.canvas.font();
  font.name = digitsOnly(text) ? kNumberFace : kGothic;
  font.bold = font.italic = font.underline = font.strikeout = false;
  font.size = std::floor(12.0 * s + 0.5);
  font.colour = c;
  studio.canvas.printText(text, x, y);
  font.name = kGothic;
  font.bold = font.italic = font.underline = font.strikeout = false;
}

}  // namespace cc
