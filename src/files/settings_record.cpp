#include "files/settings_record.h"

#include "files/file_ops.h"
#include "files/messages.h"
#include "files/picture_records.h"
#include "files/record_io.h"
#include "files/text_split.h"

namespace cc {
namespace {

const QString kFile = QStringLiteral("TMP\\VALK10.TXT");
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
    r.update(s.CAL_X);
    r.update(s.CAL_Y);
    r.update(s.CAL_YEAR);
    r.update(s.CAL_MONTH);
    r.update(s.CAL_SIZE);
    r.update(s.CAL_SPARE);
    r.update(s.MONTH_STYLE);
    r.update(s.FRAME_WIDTH);
    r.update(s.FILL_DIR);
    r.update(s.FILL_COLOR_1);
    r.update(s.FILL_COLOR_2);
    r.update(s.WEEKDAY_STYLE);
    for (std::int16_t& flag : s.HOLIDAY_FLAGS) r.update(flag);
  } else if (ib == 2) {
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
    VALK_10_GA(studio, 2, path);
  } else {
    MSG_FATAL(studio.dialogs, QStringLiteral("Sub VALK"));
  }
}

}  // namespace cc
