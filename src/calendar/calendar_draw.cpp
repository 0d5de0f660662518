#include "calendar/calendar_draw.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

#include "calendar/bevel_box.h"
#include "calendar/block_file.h"
#include "calendar/labels.h"
#include "calendar/weekday_blocks.h"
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

// The colour of a weekday's label and days when it is no holiday: Saturday's own colour
// where the conventions give one.
ColourValue weekdayColour(int weekday, ColourValue ordinary, const CalendarLook& look) {
  return weekday == 6 && look.saturdayColour != kNoColour ? look.saturdayColour : ordinary;
}

// Sets the canvas font as drawCalendarText draws the text at `points`.
void styleFont(Canvas& canvas, const QString& text, double points, ColourValue c) {
  FontState& font = canvas.font();
  font.name = digitsOnly(text) ? kNumberFace : kStandardFace;
  font.bold = font.italic = font.underline = font.strikeout = false;
  font.size = points;
  font.colour = c;
}

int styleTextWidth(Canvas& canvas, const QString& text, double points) {
  styleFont(canvas, text, points, 0);
  const int width = canvas.textSize(text).width();
  canvas.font().name = kStandardFace;
  return width;
}

// The year in the era and the month label on the header line. The month label keeps its
// place unless the era would reach it; then it follows the era, and an era too long for
// the box beside the label (two eras in one month) is drawn smaller, so neither touches
// the other nor leaves the box.
void drawEraHeader(Canvas& canvas, const QString& era, const QString& label, float gridX,
                   float gridY, float colW, std::int16_t size, const TextColours& colours,
                   float k) {
  const double points = std::floor(12.0 * size + 0.5) * k;
  const float y = gridY - 40.0f * size * k;
  const float yearX = gridX + 10.0f * size * k, gap = 6.0f * size * k;
  const float limit = gridX + 7 * colW - 2.0f * size * k;
  const int labelWidth = styleTextWidth(canvas, label, points);
  double eraPoints = points;
  int eraWidth = styleTextWidth(canvas, era, eraPoints);
  while (eraPoints > 4 * k && yearX + eraWidth + gap + labelWidth > limit) {
    eraPoints -= 1;
    eraWidth = styleTextWidth(canvas, era, eraPoints);
  }
  const float labelX = std::max(gridX + 64.0f * size * k, yearX + eraWidth + gap);
  drawCalendarText(canvas, label, labelX, y, size, colours.monthLabel, k);
  // A smaller era stands in the middle of the line's height.
  styleFont(canvas, era, eraPoints, colours.year);
  canvas.printText(era, yearX, y + static_cast<float>((points - eraPoints) * 4.0 / 3.0 / 2.0));
  canvas.font().name = kStandardFace;
}

// The ISO week numbers of the grid's rows in the column left of the first weekday, right
// aligned, in the year colour at a smaller size, on the day numbers' baseline.
void drawWeekNumbers(Canvas& canvas, const CalendarSettings& s, const DayGrid& grid, float gridX,
                     float gridY, float rowH, ColourValue colour, const CalendarLook& look,
                     float k) {
  const std::int16_t size = s.sizeStep;
  const double points = std::floor(12.0 * size + 0.5) * k;
  const double smaller = std::floor(7.0 * size + 0.5) * k;
  // IPAGothic's ascent is 0.88 em: the smaller number's top, so both stand on one baseline.
  const float drop = static_cast<float>((points - smaller) * 4.0 / 3.0 * 0.88);
  const float right = gridX - 2.0f * size * k;
  for (int r = 1; r <= grid[0][0] && r <= 6; ++r) {
    const int week = weekNumberOfRow(grid, s.year, s.month, r, look.weekStart);
    if (week <= 0) continue;
    const QString text = QString::number(week);
    const int width = styleTextWidth(canvas, text, smaller);
    styleFont(canvas, text, smaller, colour);
    canvas.printText(text, right - width, gridY + (r - 1) * rowH + drop);
    canvas.font().name = kStandardFace;
  }
}

// An event's day: its number underlined in the mark colour and, where the cell holds it,
// the first title under it, cut to the cell, with "+n" for the day's other events.
void drawEventMark(Canvas& canvas, const DayEvents& day, const QString& number, float cellX,
                   float dayX, float dayY, float colW, std::int16_t size, ColourValue colour,
                   float k) {
  const double points = std::floor(12.0 * size + 0.5) * k;
  const float unit = size * k;
  const int width = styleTextWidth(canvas, number, points);
  // Under the digits (their baseline is 0.88 em down the 4/3·points line), in the row's gap.
  const float thickness = std::max(1.0f, std::round(0.75f * unit));
  const float lineY = std::floor(dayY + static_cast<float>(points * 4.0 / 3.0 * 0.88) +
                                 std::max(1.0f, 0.5f * unit));
  canvas.fillBox(dayX, lineY, dayX + width - 1, lineY + thickness - 1, colour);
  if (!cellsHoldTitles(size, k)) return;
  const QString more = day.count > 1 ? QStringLiteral("+%1").arg(day.count - 1) : QString();
  // Six or more full-width characters to a cell: "花子 (37)" and "+1" fit.
  const double titlePoints = 2.25 * unit;
  FontState& font = canvas.font();
  font.name = kStandardFace;
  font.bold = font.italic = font.underline = font.strikeout = false;
  font.size = titlePoints;
  font.colour = colour;
  const QFontMetricsF metrics(fontFor(font));
  const float room = colW - unit;
  const float moreWidth =
      more.isEmpty() ? 0.0f : static_cast<float>(metrics.horizontalAdvance(more));
  const QString title =
      metrics.elidedText(dayEventTitle(day), Qt::ElideRight, std::max(0.0f, room - moreWidth));
  const float titleY = lineY + thickness;
  canvas.printText(title, cellX, titleY);
  if (!more.isEmpty())
    canvas.printText(more, cellX + static_cast<float>(metrics.horizontalAdvance(title)), titleY);
}
// Where the box and the grid of days stand for a calendar at (x, y): the first day cell's
// corner and the box's edges. One layout for the drawing and for calendarBox.
struct BoxLayout {
  float gridX, gridY, left, top, right, bottom;
};

BoxLayout layOutBox(float x, float y, float frameWidth, float colW, float rowH, float weekColumn,
                    int rows) {
  BoxLayout b{};
  b.gridX = x + colW / 4 + frameWidth + weekColumn;
  b.gridY = y + 2.5f * rowH + frameWidth;
  b.left = std::floor(b.gridX - weekColumn - colW / 4 - frameWidth + 0.5f);
  b.top = std::floor(b.gridY - 2.5f * rowH - frameWidth + 0.5f);
  b.right = b.gridX + 7 * colW + frameWidth;
  b.bottom = b.gridY + rows * rowH + frameWidth;
  return b;
}
}  // namespace

float weekNumberColumn(const CalendarLook& look, std::int16_t s, float k) {
  // Whole pixels, so the days keep their places within a pixel.
  return look.marks.weekNumbers == 1 ? std::round(12.0f * s * k) : 0.0f;
}

bool cellsHoldTitles(std::int16_t s, float k) {
  return k >= 2.0f || s == 4;
}

QString dayEventTitle(const DayEvents& day) {
  if (day.events.empty()) return {};
  const DayEvent& first = day.events.front();
  // A title is kept on one line by the reader; a line break left in one would end the cell.
  QString title = first.title;
  for (QChar& ch : title)
    if (ch.category() == QChar::Other_Control || ch == QChar::LineSeparator ||
        ch == QChar::ParagraphSeparator)
      ch = QLatin1Char(' ');
  if (first.age && *first.age >= 0) title += QStringLiteral(" (%1)").arg(*first.age);
  return title;
}

TextColours calendarTextColours() {
  return {colourOfNumber(15), colourOfNumber(12), colourOfNumber(14), colourOfNumber(10)};
}

void drawCalendar(Canvas& canvas, const CalendarSettings& s, float x, float y,
                  const MonthExtras& extras, const OutputScale& scale) {
  if (s.month < 1 || s.month > 12) return;
  const TextColours colours = calendarTextColours();
  const QString label = monthLabelText(s.month, s.monthStyle);
  const std::int16_t days = static_cast<std::int16_t>(
      monthTable()[s.month][1] + (s.month == 2 && leapYear(s.year) == 1 ? 1 : 0));
  const std::int16_t firstWeekday = dayOfWeek(s.year, s.month, 1);
  const DayGrid grid = weekGrid(firstWeekday, days, extras.look.weekStart);
  if (scale.identity()) {
    drawCalendarBody(canvas, s, grid, label, x, y, colours, extras);
    return;
  }
  drawCalendarBody(canvas, s, grid, label, static_cast<float>(scale.x(x)),
                   static_cast<float>(scale.y(y)), colours, extras, static_cast<float>(scale.s));
}

QRect calendarBox(const CalendarSettings& s, const CalendarLook& look, float x, float y) {
  const std::int16_t days =
      static_cast<std::int16_t>(monthTable()[std::clamp<int>(s.month, 1, 12)][1] +
                                (s.month == 2 && leapYear(s.year) == 1 ? 1 : 0));
  const DayGrid grid = weekGrid(dayOfWeek(s.year, std::clamp<std::int16_t>(s.month, 1, 12), 1),
                                days, look.weekStart);
  const BoxLayout b = layOutBox(x, y, s.frameWidth, 20.0f * s.sizeStep, 18.0f * s.sizeStep,
                                weekNumberColumn(look, s.sizeStep, 1.0f), grid[0][0]);
  return QRect(
      QPoint(static_cast<int>(b.left), static_cast<int>(b.top)),
      QPoint(static_cast<int>(std::floor(b.right)), static_cast<int>(std::floor(b.bottom))));
}

void drawCalendarBody(Canvas& canvas, const CalendarSettings& s, const DayGrid& grid,
                      const QString& label, float x, float y, const TextColours& colours,
                      const MonthExtras& extras, float k) {
  const std::int16_t size = s.sizeStep;
  // The frame stays whole pixels: its rings are one pixel each.
  const std::int16_t frame =
      k == 1.0f ? s.frameWidth
                : static_cast<std::int16_t>(OutputScale{k, k, k}.width(s.frameWidth));
  const float frameWidth = frame;
  const float colW = 20.0f * size * k;
  const float rowH = 18.0f * size * k;
  const float weekColumn = weekNumberColumn(extras.look, size, k);
  const BoxLayout box = layOutBox(x, y, frameWidth, colW, rowH, weekColumn, grid[0][0]);
  const float gridX = box.gridX, gridY = box.gridY;
  bevelGradientBox(canvas, frame, s.fillDirection, box.left, box.top, box.right, box.bottom,
                   s.startColour, s.endColour);

  drawWeekdayHeader(canvas, kWeekdayNames, s.weekdayStyle, s.holidayFlags, colours.ordinary,
                    colours.holiday, gridX, gridY, colW, rowH, size, extras.weekdayGlyphs,
                    extras.look, k);
  if (weekColumn > 0)
    drawWeekNumbers(canvas, s, grid, gridX, gridY, rowH, colours.year, extras.look, k);
  const bool marks = extras.look.marks.events == 1;

  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const std::int16_t d = grid[c][r];
      if (d <= 0) continue;
      const float cellX = gridX + (c - 1) * colW;
      float dayX = cellX;
      const float dayY = gridY + (r - 1) * rowH;
      if (d < 10)
        dayX += 4.0f * size * k;  // one-digit numbers sit under the units of two-digit ones
      // The holiday flags belong to weekdays, whichever column a weekday stands in.
      const int weekday = weekdayOfColumn(c, extras.look.weekStart);
      ColourValue colour = s.holidayFlags[weekday + 1] == 1
                               ? colours.holiday
                               : weekdayColour(weekday, colours.ordinary, extras.look);
      if (extras.holidays.test(static_cast<std::size_t>(d))) colour = colours.holiday;
      const QString number = QString::number(d);
      drawCalendarText(canvas, number, dayX, dayY, size, colour, k);
      // A holiday keeps its colour; its events are marked beside it.
      if (marks && extras.events.of(d).count > 0)
        drawEventMark(canvas, extras.events.of(d), number, cellX, dayX, dayY, colW, size,
                      extras.look.marks.eventColour, k);
    }
  }
  const QString era = extras.look.yearStyle == 1 ? eraYearLabel(s.year, s.month) : QString();
  if (!era.isEmpty()) {
    drawEraHeader(canvas, era, label, gridX, gridY, colW, size, colours, k);
    return;
  }
  drawCalendarText(canvas, label, gridX + 64.0f * size * k, gridY - 40.0f * size * k, size,
                   colours.monthLabel, k);
  drawCalendarText(canvas, QString::number(s.year), gridX + 10.0f * size * k,
                   gridY - 40.0f * size * k, size, colours.year, k);
}

void drawWeekdayHeader(Canvas& canvas, const QString& names, std::int16_t weekdayStyle,
                       const HolidayFlags& flags, ColourValue ordinary, ColourValue holiday,
                       float gridX, float gridY, float colW, float rowH, std::int16_t s,
                       const QByteArray& weekdayGlyphs, const CalendarLook& look, float k) {
  if (weekdayStyle == 1 || weekdayStyle == 3) {
    drawWeekdayText(canvas, names, flags, ordinary, holiday, gridX, gridY, colW, rowH, s, look, k);
  } else if (weekdayStyle == 2) {
    if (s < 1 || s > 4) return;  // no glyph file for other sizes
    if (k != 1.0f) {
      // Sunday first, as the labels are drawn; a column's label moves with its weekday.
      std::array<ColourValue, 7> colours;
      for (std::size_t i = 0; i < 7; ++i)
        colours[i] =
            flags[i + 1] != 0 ? holiday : weekdayColour(static_cast<int>(i), ordinary, look);
      if (drawWeekdayLabels(canvas, s, k, gridX, gridY, colours, look.weekStart)) return;
      const QPoint origin = weekdayHeaderOrigin(s);
      for (int c = 1; c <= 7; ++c) {
        const int weekday = weekdayOfColumn(c, look.weekStart);
        drawGlyphScaled(canvas, weekdayGlyphs, static_cast<std::int16_t>(weekday + 1),
                        gridX + origin.x() * k + (c - 1 - weekday) * colW, gridY + origin.y() * k,
                        k, colours[static_cast<std::size_t>(weekday)]);
      }
      return;
    }
    const QPoint origin = weekdayHeaderOrigin(s);
    const float originX = gridX + origin.x(), originY = gridY + origin.y();
    // Block i sits over the Sunday-first column i; another first weekday moves it by whole
    // columns to where its weekday stands.
    for (int c = 1; c <= 7; ++c) {
      const int weekday = weekdayOfColumn(c, look.weekStart);
      const auto block = static_cast<std::int16_t>(weekday + 1);
      drawGlyph(canvas, weekdayGlyphs, block, originX + (c - 1 - weekday) * colW, originY,
                flags[block] != 0 ? holiday : weekdayColour(weekday, ordinary, look));
    }
  }
}

void drawWeekdayText(Canvas& canvas, QString names, const HolidayFlags& flags, ColourValue ordinary,
                     ColourValue holiday, float gridX, float gridY, float colW, float rowH,
                     std::int16_t s, const CalendarLook& look, float k) {
  // The names, Sunday first, taken off field by field; each stands over its weekday's column.
  std::array<QString, 7> name;
  for (QString& field : name) splitCsv(names, field);
  for (int c = 1; c <= 7; ++c) {
    const int weekday = weekdayOfColumn(c, look.weekStart);
    drawCalendarText(canvas, name[weekday], gridX + (c - 1) * colW, gridY - rowH, s,
                     flags[weekday + 1] == 1 ? holiday : weekdayColour(weekday, ordinary, look), k);
  }
}

void drawCalendarText(Canvas& canvas, const QString& text, float x, float y, std::int16_t s,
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

}  // namespace cc
