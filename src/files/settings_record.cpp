#include "files/settings_record.h"

#include "files/file_ops.h"
#include "files/messages.h"
#include "files/picture_records.h"
#include "files/record_io.h"
#include "files/text_split.h"
#include "platform/operations.h"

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

void VALK(Studio& studio, std::int16_t ib, CalendarSettings& s) {
  if (ib == kRead) {
    RecordReader r;
    if (!recordPresent(studio, kFile) || !r.open(studio, kFile)) {
      s = CalendarSettings();
      writeSettings(studio, s);
      return;
    }
    s = CalendarSettings();
    QString path;
    r.readLine(path);
    s.BACK_PATH = trimBlanks(path);
    if (s.BACK_PATH.isEmpty()) s.BACK_PATH = QStringLiteral("BMP\\A.BMP");
    // A value outside what the panel and the drawing can take reads as the field's default,
    // like one that is not a number: a record changed by hand can neither stop the program
    // at every start nor send the drawing far astray.
    r.update(s.CAL_X, kPlaceLow, kPlaceHigh);
    r.update(s.CAL_Y, kPlaceLow, kPlaceHigh);
    // 0 is the record's "not set" for year and month: kept, so the calendar button can say so.
    updateUnsetOrRange(r, s.CAL_YEAR, 1800, 2200);
    updateUnsetOrRange(r, s.CAL_MONTH, 1, 12);
    r.update(s.CAL_SIZE, 1, 4);
    r.update(s.CAL_SPARE);
    r.update(s.MONTH_STYLE, 1, 4);
    r.update(s.FRAME_WIDTH, 0, kMaxFrameWidth);
    r.update(s.FILL_DIR, 0, 1);
    r.update(s.FILL_COLOR_1, -1, kColourHigh);
    r.update(s.FILL_COLOR_2, -1, kColourHigh);
    r.update(s.WEEKDAY_STYLE, 1, 3);
    r.update(s.HOLIDAY_FLAGS[0], 0, 4);
    for (int n = 1; n <= 7; ++n) r.update(s.HOLIDAY_FLAGS[n], 0, 1);
  } else if (ib == kWrite) {
    RecordWriter w;
    w.line(s.BACK_PATH);
    w.number(s.CAL_X).number(s.CAL_Y).number(s.CAL_YEAR).number(s.CAL_MONTH);
    w.number(s.CAL_SIZE).number(s.CAL_SPARE).number(s.MONTH_STYLE).number(s.FRAME_WIDTH);
    w.number(s.FILL_DIR).number(s.FILL_COLOR_1).number(s.FILL_COLOR_2).number(s.WEEKDAY_STYLE);
    w.line();
    for (std::int16_t flag : s.HOLIDAY_FLAGS) w.number(flag);
    w.line();
    w.commit(studio, kFile);
    QString path = s.BACK_PATH;
    VALK_10_GA(studio, kWrite, path);
  } else {
    MSG_FATAL(studio.dialogs, QStringLiteral("Sub VALK"));
  }
}

CalendarSettings readSettings(Studio& studio) {
  CalendarSettings s;
  VALK(studio, kRead, s);
  return s;
}

void writeSettings(Studio& studio, CalendarSettings s) {
  VALK(studio, kWrite, s);
}

}  // namespace cc
