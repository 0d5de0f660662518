#include "calendar/dates.h"

#include <algorithm>
#include <cmath>

#include "files/messages.h"

namespace cc {

std::int16_t LEAP_YEAR(std::int16_t IY) {
  std::int16_t leap = 0;
  if (IY % 4 == 0) leap = 1;
  if (IY % 100 == 0) leap = 0;
  if (IY % 400 == 0) leap = 1;
  return leap;
}

std::int16_t CALE_JUN(Dialogs& dialogs, std::int16_t /*IY*/, std::int16_t IM) {
  switch (IM) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return 28;
    default:
      MSG_FATAL(dialogs, QStringLiteral("Sub CALE_JUN "));
  }
}

MonthTable MONTH_TABLE() {
  MonthTable md{};
  const std::int16_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) md[m][1] = lengths[m - 1];
  md[0][2] = 0;
  md[1][2] = md[1][1];
  for (int i = 2; i <= 12; ++i) md[i][2] = static_cast<std::int16_t>(md[i - 1][2] + md[i][1]);
  return md;
}

std::int16_t DAY_OF_WEEK(std::int16_t IY, std::int16_t IM, std::int16_t ID) {
  const MonthTable md = MONTH_TABLE();
  // Worked out in full integers, so that no year can wrap the sum round.
  int s = IY + md[std::clamp<int>(IM, 1, 12) - 1][2] + ID + 6;
  // The century corrections are whole quotients rounded down in floating point.
  s += static_cast<int>(std::floor(IY / 4.0) - std::floor(IY / 100.0) + std::floor(IY / 400.0));
  // This year's leap day has not happened yet in January and February.
  if (LEAP_YEAR(IY) == 1 && IM <= 2) --s;
  return static_cast<std::int16_t>(((s % 7) + 7) % 7);
}

DayGrid CALE_GRID(std::int16_t IWK, std::int16_t IDAYS) {
  DayGrid ig{};
  // Outside a week and a month's days the grid has no cells to give.
  IWK = std::clamp<std::int16_t>(IWK, 0, 6);
  IDAYS = std::clamp<std::int16_t>(IDAYS, 0, 31);
  int c = IWK + 1;
  int r = 1;
  for (int d = 1; d <= IDAYS; ++d) {
    ig[c][r] = static_cast<std::int16_t>(d);
    if (d == IDAYS) {
      ig[0][0] = static_cast<std::int16_t>(r);
    } else if (++c == 8) {
      c = 1;
      ++r;
    }
  }
  return ig;
}

DayGrid weekGrid(std::int16_t IWK, std::int16_t IDAYS, std::int16_t weekStart) {
  return CALE_GRID(static_cast<std::int16_t>((IWK - weekStart % 7 + 7) % 7), IDAYS);
}

}  // namespace cc
