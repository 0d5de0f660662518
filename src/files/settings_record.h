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
  std::array<std::int16_t, 8> holidayFlags{};
  QString backgroundPath = QStringLiteral("BMP\\A.BMP");
  float calendarX = 100;
  float calendarY = 100;
  std::int16_t year = 2000;
  std::int16_t month = 1;
  std::int16_t sizeStep = 2;
  std::int16_t spare = 0;
  std::int16_t monthStyle = 1;
  std::int16_t frameWidth = 16;
  std::int16_t fillDirection = 1;
  ColourValue startColour = 255;
  ColourValue endColour = 8388608;
  std::int16_t weekdayStyle = 1;
};

// The widest calendar frame a record may hold (the panel offers up to 96).
inline constexpr std::int16_t kMaxFrameWidth = 200;

// Reads the record: the defaults, written at once, when it is missing or empty; a field that
// is missing, not a number or out of its range keeps its default, but a year or month of 0
// stays 0 (not set).
CalendarSettings readSettings(Studio& studio);
// Writes the record and stores backgroundPath in the background picture record.
void writeSettings(Studio& studio, const CalendarSettings& s);

// Year and month both set (neither is 0).
inline bool yearAndMonthSet(const CalendarSettings& s) {
  return s.year != 0 && s.month != 0;
}

}  // namespace cc
