/*
 * Finds, for each text a month draws, the lowest contrast between its colour and the gradient
 * behind it. The gradient's span is rebuilt from calendarBox and the frame width, and each text's
 * cell repeats the identity-scale layout of drawCalendarBody, so a change to that layout must be
 * made here as well. Every pixel row or column a cell covers is sampled on the ramp, and the
 * minimum is kept with the cell.
 */
#include "calendar/calendar_contrast.h"

#include <algorithm>
#include <cmath>

#include "calendar/dates.h"
#include "platform/contrast.h"

namespace cc {
namespace {

// The gradient's inside as drawCalendarBody and bevelGradientBox lay it out.
struct Gradient {
  float start, end;  // along the fill direction
  bool down;
};

// Fill direction 0 runs left to right, any other top to bottom; the span is the box's inside, e.g.
// box columns 10..209 with frame 3 give 13..206.
Gradient gradientOf(const CalendarSettings& s, const MonthExtras& extras, float x, float y) {
  const QRect box = calendarBox(s, extras.look, x, y);
  const float f = s.frameWidth;
  if (s.fillDirection == 0)
    return {static_cast<float>(box.left()) + f, static_cast<float>(box.right()) - f, false};
  return {static_cast<float>(box.top()) + f, static_cast<float>(box.bottom()) - f, true};
}

// The colour the gradient paints at position t, rounded as the box's ramp rounds it.
ColourValue rampAt(ColourValue from, ColourValue to, float start, float end, float t) {
  // Each component is interpolated linearly and rounded half up: red 0→255 over 0..100 at t = 50
  // gives floor(127.5 + 0.5) = 128. Equal colours or a zero span return `from`, which also avoids
  // dividing by zero.
  const float span = end - start;
  if (from == to || span == 0.0f) return from;
  // Positions outside the span take the end colours.
  t = std::clamp(t, start, end);
  const float a = end - t, b = t - start;
  const auto part = [&](int k1, int k2) {
    return clampComponent(static_cast<int>(
        std::floor((static_cast<float>(k1) * a + static_cast<float>(k2) * b) / span + 0.5f)));
  };
  return colourFromParts(part(redOf(from), redOf(to)), part(greenOf(from), greenOf(to)),
                         part(blueOf(from), blueOf(to)));
}

}  // namespace

QString textKindName(TextKind kind) {
  switch (kind) {
    case TextKind::Days:
      return QStringLiteral("平日");
    case TextKind::Holidays:
      return QStringLiteral("休日");
    case TextKind::Saturdays:
      return QStringLiteral("土曜");
    case TextKind::Year:
      return QStringLiteral("年");
    case TextKind::MonthLabel:
      return QStringLiteral("月");
    case TextKind::Weekdays:
      return QStringLiteral("曜日");
  }
  return {};
}

ColourValue boxColourAt(const CalendarSettings& s, const MonthExtras& extras, float x, float y,
                        int position) {
  const Gradient g = gradientOf(s, extras, x, y);
  return rampAt(s.startColour, s.endColour, g.start, g.end, static_cast<float>(position));
}

std::vector<TextContrast> calendarTextContrasts(const CalendarSettings& s,
                                                const MonthExtras& extras, float x, float y,
                                                const TextColours& colours) {
  std::vector<TextContrast> texts;
  // Nothing to measure without a box; the month check also keeps monthTable's index in range.
  if (s.frameWidth <= 0 || s.startColour == kNoColour || s.month < 1 || s.month > 12) return texts;
  const Gradient g = gradientOf(s, extras, x, y);
  const int size = s.sizeStep;
  const float frame = s.frameWidth;
  const float colW = 20.0f * size, rowH = 18.0f * size, textH = 16.0f * size;
  const float gridX = x + colW / 4 + frame + weekNumberColumn(extras.look, s.sizeStep);
  const float gridY = y + 2.5f * rowH + frame;
  // The lowest contrast of the colour over the part of the gradient the text covers.
  const auto add = [&](TextKind kind, ColourValue colour, float left, float top, float width) {
    // Left and top are floored and the width is ceiled so the cell covers every pixel the text may
    // touch; QRect's bottom and right are inclusive, so the loop below visits exactly the cell's
    // height or width.
    const QRect where(QPoint(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))),
                      QSize(static_cast<int>(std::ceil(width)), static_cast<int>(textH)));
    const int from = g.down ? where.top() : where.left();
    const int to = g.down ? where.bottom() : where.right();
    // 21 is the highest contrast ratio possible, so any sample lowers it.
    double lowest = 21.0;
    for (int p = from; p <= to; ++p)
      lowest = std::min(lowest, contrastRatio(colour, rampAt(s.startColour, s.endColour, g.start,
                                                             g.end, static_cast<float>(p))));
    texts.push_back({kind, colour, lowest, where});
  };
  const auto weekdayColour = [&](int weekday) {
    return weekday == 6 && extras.look.saturdayColour != kNoColour ? extras.look.saturdayColour
                                                                   : colours.ordinary;
  };
  const auto kindOf = [&](ColourValue colour, bool holiday) {
    // Holidays win over Saturday's colour; a Saturday colour equal to the ordinary one counts as
    // Days.
    if (holiday) return TextKind::Holidays;
    return colour == colours.ordinary ? TextKind::Days : TextKind::Saturdays;
  };

  add(TextKind::Year, colours.year, gridX + 10.0f * size, gridY - 40.0f * size, 40.0f * size);
  // The month label's width is capped at the room left to the grid's right edge.
  add(TextKind::MonthLabel, colours.monthLabel, gridX + 64.0f * size, gridY - 40.0f * size,
      std::min(64.0f * size, gridX + 7 * colW - (gridX + 64.0f * size)));
  if (s.weekdayStyle >= 1 && s.weekdayStyle <= 3)
    for (int c = 1; c <= 7; ++c) {
      const int weekday = weekdayOfColumn(c, extras.look.weekStart);
      // The flags are indexed from 1, by weekday + 1.
      const bool holiday = s.holidayFlags[weekday + 1] == 1;
      add(TextKind::Weekdays, holiday ? colours.holiday : weekdayColour(weekday),
          gridX + (c - 1) * colW, gridY - rowH, colW * 0.8f);
    }
  // February gains a day in a leap year.
  const std::int16_t days = static_cast<std::int16_t>(
      monthTable()[s.month][1] + (s.month == 2 && leapYear(s.year) == 1 ? 1 : 0));
  const DayGrid grid = weekGrid(dayOfWeek(s.year, s.month, 1), days, extras.look.weekStart);
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 7; ++c) {
      const std::int16_t d = grid[c][r];
      // Cells outside the month hold zero or less.
      if (d <= 0) continue;
      const int weekday = weekdayOfColumn(c, extras.look.weekStart);
      const bool holiday =
          s.holidayFlags[weekday + 1] == 1 || extras.holidays.test(static_cast<std::size_t>(d));
      const ColourValue colour = holiday ? colours.holiday : weekdayColour(weekday);
      // One-digit numbers are shifted 4·s right and measured 10·s wide, two-digit ones 20·s, as
      // the day numbers are drawn.
      const float dayX = gridX + (c - 1) * colW + (d < 10 ? 4.0f * size : 0.0f);
      add(kindOf(colour, holiday), colour, dayX, gridY + (r - 1) * rowH,
          d < 10 ? 10.0f * size : 20.0f * size);
    }
  return texts;
}

}  // namespace cc
