#include "files/settings_record.h"

#include "files/file_ops.h"
#include "files/messages.h"
#include "files/picture_records.h"
#include "files/record_io.h"
#include "files/text_split.h"

namespace cc {
namespace {

const QString kFile = QStringLiteral("TMP\\VALK10.TXT");

// Each read leaves the field at its default when the value is missing or not a number.
void read(RecordReader& r, std::int16_t& v) {
  std::int16_t x;
  if (r.readInt16(x)) v = x;
}
void read(RecordReader& r, std::int32_t& v) {
  std::int32_t x;
  if (r.readInt32(x)) v = x;
}
void read(RecordReader& r, float& v) {
  float x;
  if (r.readSingle(x)) v = x;
}

}  // namespace

void VALK(Studio& studio, std::int16_t ib, CalendarSettings& s) {
  if (ib == 1) {
    RecordReader r;
    if (FILE_LEN(studio.dir, kFile) == 0 || !r.open(studio.dir.host(kFile))) {
      s = CalendarSettings();
      VALK(studio, 2, s);
      return;
    }
    s = CalendarSettings();
    QString path;
    r.readLine(path);
    s.BACK_PATH = trimBlanks(path);
    if (s.BACK_PATH.isEmpty()) s.BACK_PATH = QStringLiteral("BMP\\A.BMP");
    read(r, s.CAL_X);
    read(r, s.CAL_Y);
    read(r, s.CAL_YEAR);
    read(r, s.CAL_MONTH);
    read(r, s.CAL_SIZE);
    read(r, s.CAL_SPARE);
    read(r, s.MONTH_STYLE);
    read(r, s.FRAME_WIDTH);
    read(r, s.FILL_DIR);
    read(r, s.FILL_COLOR_1);
    read(r, s.FILL_COLOR_2);
    read(r, s.WEEKDAY_STYLE);
    for (std::int16_t& flag : s.HOLIDAY_FLAGS) read(r, flag);
  } else if (ib == 2) {
    RecordWriter w;
    w.line(s.BACK_PATH);
    w.number(s.CAL_X).number(s.CAL_Y).number(s.CAL_YEAR).number(s.CAL_MONTH);
    w.number(s.CAL_SIZE).number(s.CAL_SPARE).number(s.MONTH_STYLE).number(s.FRAME_WIDTH);
    w.number(s.FILL_DIR).number(s.FILL_COLOR_1).number(s.FILL_COLOR_2).number(s.WEEKDAY_STYLE);
    w.line();
    for (std::int16_t flag : s.HOLIDAY_FLAGS) w.number(flag);
    w.line();
    w.commit(studio.dir.host(kFile));
    QString path = s.BACK_PATH;
    VALK_10_GA(studio, 2, path);
  } else {
    MSG_FATAL(studio.dialogs, QStringLiteral("Sub VALK"));
  }
}

}  // namespace cc
