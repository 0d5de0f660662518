#include "calendar/calendar_draw.h"

#include <array>
#include <cmath>

#include "calendar/bevel_box.h"
#include "calendar/block_file.h"
#include "calendar/labels.h"
#include "calendar/weekday_blocks.h"
#include "files/messages.h"
#include "files/text_split.h"

namespace cc {
namespace {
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

bool knownWeekdayStyle(std::int16_t style) {
  return style >= 1 && style <= 3;
}
}  // namespace

void CALE_DRAW(Canvas& canvas, const CalendarSettings& s, float X, float Y,
               const MonthExtras& extras) {
  CALE_DRAW(canvas, s, X, Y, extras, OutputScale{});
}

void CALE_DRAW(Canvas& canvas, const CalendarSettings& s, float X, float Y,
               const MonthExtras& extras, const OutputScale& scale) {
  if (s.CAL_MONTH < 1 || s.CAL_MONTH > 12) return;
  const TextColours colours{QB_COLOR(15), QB_COLOR(12), QB_COLOR(14), QB_COLOR(10)};
  const QString label = MONTH_LABEL(s.CAL_MONTH, s.MONTH_STYLE);
  const std::int16_t days = static_cast<std::int16_t>(
      MONTH_TABLE()[s.CAL_MONTH][1] + (s.CAL_MONTH == 2 && LEAP_YEAR(s.CAL_YEAR) == 1 ? 1 : 0));
  const std::int16_t firstWeekday = DAY_OF_WEEK(s.CAL_YEAR, s.CAL_MONTH, 1);
  const DayGrid IG = CALE_GRID(firstWeekday, days);
  if (scale.identity()) {
    CALE_BODY(canvas, s, IG, label, X, Y, colours, extras);
    return;
  }
  CALE_BODY(canvas, s, IG, label, static_cast<float>(scale.x(X)), static_cast<float>(scale.y(Y)),
            colours, extras, static_cast<float>(scale.s));
}

void CALE_BODY(Canvas& canvas, const CalendarSettings& s, const DayGrid& IG, const QString& label,
               float X, float Y, const TextColours& colours, const MonthExtras& extras, float k) {
  const std::int16_t size = s.CAL_SIZE;
  // The frame stays whole pixels: its rings are one pixel each.
  const std::int16_t frame =
      k == 1.0f ? s.FRAME_WIDTH
                : static_cast<std::int16_t>(OutputScale{k, k, k}.width(s.FRAME_WIDTH));
  const float IW = frame;
  const float colW = 20.0f * size * k;
  const float rowH = 18.0f * size * k;
  const float gridX = X + colW / 4 + IW;
  const float gridY = Y + 2.5f * rowH + IW;
  const float left = std::floor(gridX - colW / 4 - IW + 0.5f);
  const float top = std::floor(gridY - 2.5f * rowH - IW + 0.5f);
  const float right = gridX + 7 * colW + IW;
  const float bottom = gridY + IG[0][0] * rowH + IW;
  BEVEL_NIJIBOX(canvas, frame, s.FILL_DIR, left, top, right, bottom, s.FILL_COLOR_1,
                s.FILL_COLOR_2);

  CALE_DSP_YB(canvas, kWeekdayNames, s.WEEKDAY_STYLE, s.HOLIDAY_FLAGS, colours.ordinary,
              colours.holiday, gridX, gridY, colW, rowH, size, extras.weekdayGlyphs, k);

  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const std::int16_t d = IG[c][r];
      if (d <= 0) continue;
      float x = gridX + (c - 1) * colW;
      const float y = gridY + (r - 1) * rowH;
      if (d < 10) x += 4.0f * size * k;  // one-digit numbers sit under the units of two-digit ones
      ColourValue colour = s.HOLIDAY_FLAGS[c] == 1 ? colours.holiday : colours.ordinary;
      if (extras.holidays.test(static_cast<std::size_t>(d))) colour = colours.holiday;
      STYLE_TEXT(canvas, QString::number(d), x, y, size, colour, k);
    }
  }
  STYLE_TEXT(canvas, label, gridX + 64.0f * size * k, gridY - 40.0f * size * k, size,
             colours.monthLabel, k);
  STYLE_TEXT(canvas, QString::number(s.CAL_YEAR), gridX + 10.0f * size * k,
             gridY - 40.0f * size * k, size, colours.year, k);
}

void CALE_DSP_YB(Canvas& canvas, const QString& names, std::int16_t weekdayStyle,
                 const HolidayFlags& flags, ColourValue ordinary, ColourValue holiday, float gridX,
                 float gridY, float colW, float rowH, std::int16_t s,
                 const QByteArray& weekdayGlyphs, float k) {
  if (weekdayStyle == 1 || weekdayStyle == 3) {
    YB_TEXT(canvas, names, flags, ordinary, holiday, gridX, gridY, colW, rowH, s, k);
  } else if (weekdayStyle == 2) {
    if (s < 1 || s > 4) return;  // no glyph file for other sizes
    if (k != 1.0f) {
      std::array<ColourValue, 7> colours;
      for (std::size_t i = 0; i < 7; ++i) colours[i] = flags[i + 1] != 0 ? holiday : ordinary;
      if (drawWeekdayLabels(canvas, s, k, gridX, gridY, colours)) return;
      const QPoint origin = weekdayHeaderOrigin(s);
      for (std::int16_t i = 1; i <= 7; ++i)
        drawGlyphScaled(canvas, weekdayGlyphs, i, gridX + origin.x() * k, gridY + origin.y() * k, k,
                        colours[static_cast<std::size_t>(i - 1)]);
      return;
    }
    const QPoint origin = weekdayHeaderOrigin(s);
    const float originX = gridX + origin.x(), originY = gridY + origin.y();
    for (std::int16_t i = 1; i <= 7; ++i)
      drawGlyph(canvas, weekdayGlyphs, i, originX, originY, flags[i] != 0 ? holiday : ordinary);
  }
}

void YB_TEXT(Canvas& canvas, QString names, const HolidayFlags& flags, ColourValue ordinary,
             ColourValue holiday, float gridX, float gridY, float colW, float rowH, std::int16_t s,
             float k) {
  for (int i = 1; i <= 7; ++i) {
    QString name;
    SPLIT_CSV(names, name);
    STYLE_TEXT(canvas, name, gridX + (i - 1) * colW, gridY - rowH, s,
               flags[i] == 1 ? holiday : ordinary, k);
  }
}

void STYLE_TEXT(Canvas& canvas, const QString& text, float x, float y, std::int16_t s,
                ColourValue c, float k) {
  FontState& font = canvas.font();
  font.name = digitsOnly(text) ? kNumberFace : kStandardFace;
  font.bold = font.italic = font.underline = font.strikeout = false;
  font.size = std::floor(12.0 * s + 0.5) * k;
  font.colour = c;
  canvas.printText(text, x, y);
  font.name = kStandardFace;
  font.bold = font.italic = font.underline = font.strikeout = false;
}

QString weekdayGlyphFile(std::int16_t s) {
  return QStringLiteral("DATA\\YE%1.EXZ").arg(s);
}

MonthExtras readMonthExtras(Studio& studio, const CalendarSettings& s) {
  // The month is checked before any weekday is worked out.
  CALE_JUN(studio.dialogs, s.CAL_YEAR, s.CAL_MONTH);
  if (s.CAL_YEAR == 2190 && s.CAL_MONTH == 3 && s.WEEKDAY_STYLE == 2 && s.FRAME_WIDTH == 16)
    SHOW_NOTICE(studio.dialogs);
  if (s.FRAME_WIDTH > 0)
    requireFillDirection(studio.dialogs, s.FILL_DIR, s.FILL_COLOR_1, s.FILL_COLOR_2);
  MonthExtras extras;
  if (s.WEEKDAY_STYLE == 2 && s.CAL_SIZE >= 1 && s.CAL_SIZE <= 4) {
    const QString file = weekdayGlyphFile(s.CAL_SIZE);
    extras.weekdayGlyphs = readGlyphFile(studio, file);
  }
  // The set's month line (HOLIDAY_LINE, IS_HOLIDAY_DAY) and its dated lines for this year.
  extras.holidays = holidayDaysOf(studio, s.HOLIDAY_FLAGS[0], s.CAL_YEAR, s.CAL_MONTH);
  return extras;
}

void drawMonth(Studio& studio, const CalendarSettings& s, float X, float Y) {
  drawMonth(studio, studio.canvas, s, X, Y, OutputScale{});
}

void drawMonth(Studio& studio, Canvas& canvas, const CalendarSettings& s, float X, float Y,
               const OutputScale& scale) {
  const MonthExtras extras = readMonthExtras(studio, s);
  CALE_DRAW(canvas, s, X, Y, extras, scale);
  if (!knownWeekdayStyle(s.WEEKDAY_STYLE))
    MSG_FATAL(studio.dialogs, QStringLiteral("Sub CALE_DSP_YB"));
}

}  // namespace cc
