#include "files/settings_record.h"

#include "files/file_ops.h"
#include "files/picture_records.h"
#include "files/record_io.h"
#include "files/text_split.h"
#include "files/year_range.h"

namespace cc {
namespace {

const QString kFile = QStringLiteral("TMP\\VALK10.TXT");

// A field whose value is 0 (not set) or lies in lo..hi; anything else keeps its default.
void updateUnsetOrRange(RecordReader& r, std::int16_t& field, std::int16_t lo, std::int16_t hi) {
  std::int16_t value = field;
  r.update(value);
  if (value == 0 || (value >= lo && value <= hi)) field = value;
}
}  // namespace

CalendarSettings readSettings(Studio& studio) {
  RecordReader r;
  if (!r.openPresent(studio, kFile)) {
    const CalendarSettings defaults;
    writeSettings(studio, defaults);
    return defaults;
  }
  CalendarSettings s;
  QString path;
  r.readLine(path);
  s.backgroundPath = trimBlanks(path);
  if (s.backgroundPath.isEmpty()) s.backgroundPath = QStringLiteral("BMP\\A.BMP");
  // A value outside what the panel and the drawing can take reads as the field's default,
  // like one that is not a number: a record changed by hand can neither stop the program
  // at every start nor send the drawing far astray.
  r.update(s.calendarX, kPlaceLow, kPlaceHigh);
  r.update(s.calendarY, kPlaceLow, kPlaceHigh);
  // 0 is the record's "not set" for year and month: kept, so the calendar button can say so.
  updateUnsetOrRange(r, s.year, kFirstYear, kLastYear);
  updateUnsetOrRange(r, s.month, 1, 12);
  r.update(s.sizeStep, 1, 4);
  r.update(s.spare);
  r.update(s.monthStyle, 1, 4);
  r.update(s.frameWidth, 0, kMaxFrameWidth);
  r.update(s.fillDirection, 0, 1);
  r.update(s.startColour, -1, kColourHigh);
  r.update(s.endColour, -1, kColourHigh);
  r.update(s.weekdayStyle, 1, 3);
  r.update(s.holidayFlags[0], 0, 4);
  for (int n = 1; n <= 7; ++n) r.update(s.holidayFlags[n], 0, 1);
  return s;
}

void writeSettings(Studio& studio, const CalendarSettings& s) {
  RecordWriter w;
  w.line(s.backgroundPath);
  w.number(s.calendarX).number(s.calendarY).number(s.year).number(s.month);
  w.number(s.sizeStep).number(s.spare).number(s.monthStyle).number(s.frameWidth);
  w.number(s.fillDirection).number(s.startColour).number(s.endColour).number(s.weekdayStyle);
  w.line();
  for (std::int16_t flag : s.holidayFlags) w.number(flag);
  w.line();
  w.commit(studio, kFile);
  writeBackgroundPath(studio, s.backgroundPath);
}

}  // namespace cc
