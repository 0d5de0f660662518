#include "files/button_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/operations.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_BUMO_VAL.TXT");
const QString kLastText = QStringLiteral("TMP\\F_BUMO_STR_VAL.TXT");
}  // namespace

void F_BUMO_VAL(Studio& studio, std::int16_t ib, ButtonSettings& b) {
  if (ib == kRead) {
    b = ButtonSettings();
    RecordReader r;
    if (!recordPresent(studio, kFile) || !r.open(studio, kFile)) return;
    r.readLine(b.SMOJI);
    r.readLine(b.SFO);
    double reserved;
    r.readNumber(reserved);
    r.update(b.IRXY, 0, 32);
    r.update(b.LC, 0, kColourHigh);
    r.update(b.IW, 0, 200);
    r.update(b.JSHI, 0, 1);
    r.update(b.LS, -1, kColourHigh);
    r.update(b.LF, -1, kColourHigh);
    r.update(b.XS, kPlaceLow, kPlaceHigh);
    r.update(b.YS, kPlaceLow, kPlaceHigh);
  } else if (ib == kWrite) {
    RecordWriter w;
    w.line(b.SMOJI).line(b.SFO).zoned(0);
    w.number(b.IRXY).number(b.LC).number(b.IW).number(b.JSHI).number(b.LS).number(b.LF);
    w.number(b.XS).number(b.YS).line();
    w.commit(studio, kFile);
  }
}

void STR_VAL(Studio& studio, std::int16_t ib, const QString& spath, const QString& sdef,
             QString& smoji) {
  if (ib == kRead) {
    RecordReader r;
    if (recordPresent(studio, spath) && r.open(studio, spath) && r.readLine(smoji)) return;
    smoji = sdef;
    STR_VAL(studio, kWrite, spath, sdef, smoji);
  } else if (ib == kWrite) {
    if (!smoji.isEmpty()) RecordWriter().line(smoji).commit(studio, spath);
  }
}

void F_BUMO_STR_VAL(Studio& studio, std::int16_t ib, QString& smoji) {
  STR_VAL(studio, ib, kLastText, QStringLiteral("SAMPLE"), smoji);
}

}  // namespace cc
