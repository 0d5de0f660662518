// What drawing a month needs besides its settings, read and checked before it is drawn: the
// weekday glyph file, the days of the additional-holiday set, and the faults and notices the
// user is told about, in the order they meet them. Reading tells nobody anything; the flow
// that draws the month tells what preparing it found.
#pragma once

#include <QString>
#include <vector>

#include "calendar/calendar_draw.h"
#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/outcome.h"
#include "platform/paths.h"

namespace cc {

// The glyph file of the English weekday labels for size s.
QString weekdayGlyphFile(std::int16_t s);

// A data file the month needs that is missing, empty or cannot be read (a FIFO, a device),
// with the message that tells it.
struct MissingData {
  QString file;
  QString message;
};

// The data files of the settings that are missing: the glyph file of English weekday labels
// (style 2, sizes 1..4) and the chosen additional-holiday set (1..4).
std::vector<MissingData> missingMonthData(const WorkDir& dir, const CalendarSettings& s);

// A month ready to be drawn, and what the user is told around its drawing, in this order:
// the program's notice, the missing data files, a fault that ends the program before the
// month is drawn; once it is drawn, a fault that ends the program after it.
struct PreparedMonth {
  MonthExtras extras;
  bool notice = false;  // year 2190, March, English labels and frame width 16
  // Drawn without them: the glyph file's labels or the set's additional holidays.
  std::vector<MissingData> missing;
  // A month outside 1..12 ("Sub CALE_JUN "), a fill direction the box cannot take
  // ("Sub NIJIBOX <n>") or a glyph file with a broken block (the block-file faults).
  Outcome stopBefore;
  // A weekday style without a header ("Sub CALE_DSP_YB"): it stops once the rest stands.
  Outcome stopAfter;
};

// Checks the month and reads its data, with the conventions `look`. The checks come in the
// order the user meets them: the month first (nothing more is read for a month outside
// 1..12), the notice, the fill direction (for a frame), the missing files, then the glyph
// file of English labels and the days of the set. A missing glyph file or holiday set is no
// fault: the month is drawn without its labels or its additional holidays.
PreparedMonth prepareMonth(const WorkDir& dir, const CalendarSettings& s, const CalendarLook& look);

}  // namespace cc
