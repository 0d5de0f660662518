// The calendar settings record TMP\VALK10.TXT: every choice of the control panel.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

struct CalendarSettings {
  // Element 0: additional-holiday set 0..4; elements 1..7: Sunday..Saturday are holidays.
  std::array<std::int16_t, 8> HOLIDAY_FLAGS{};
  QString BACK_PATH = QStringLiteral("BMP\\A.BMP");
  float CAL_X = 100;
  float CAL_Y = 100;
  std::int16_t CAL_YEAR = 2000;
  std::int16_t CAL_MONTH = 1;
  std::int16_t CAL_SIZE = 2;
  std::int16_t CAL_SPARE = 0;
  std::int16_t MONTH_STYLE = 1;
  std::int16_t FRAME_WIDTH = 16;
  std::int16_t FILL_DIR = 1;
  ColourValue FILL_COLOR_1 = 255;
  ColourValue FILL_COLOR_2 = 8388608;
  std::int16_t WEEKDAY_STYLE = 1;
};

// The widest calendar frame a record may hold (the panel offers up to 96).
inline constexpr std::int16_t kMaxFrameWidth = 200;

// IB 1 reads the record (defaults, written at once, when it is missing or empty; a field
// that is missing, not a number or out of its range keeps its default, but a year or month
// of 0 stays 0: not set), IB 2 writes it and stores BACK_PATH in the background picture
// record. Any other IB is fatal.
void VALK(Studio& studio, std::int16_t ib, CalendarSettings& s);

// VALK with kRead and kWrite.
CalendarSettings readSettings(Studio& studio);
void writeSettings(Studio& studio, CalendarSettings s);

// Year and month both set (neither is 0).
inline bool yearAndMonthSet(const CalendarSettings& s) {
  return s.CAL_YEAR != 0 && s.CAL_MONTH != 0;
}

}  // namespace cc
