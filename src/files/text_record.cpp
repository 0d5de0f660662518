#include "files/text_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/fonts.h"
#include "platform/operations.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_MOJI_VAL.TXT");
}  // namespace

QString storedFontName(const QString& name) {
  if (name == QStringLiteral("ゴシック")) return kStandardFace;
  if (name == QStringLiteral("明朝")) return QStringLiteral("ＭＳ 明朝");
  return name;
}

void F_MOJI_VAL(Studio& studio, std::int16_t ib, TextSettings& t) {
  if (ib == kRead) {
    t = TextSettings();
    RecordReader r;
    if (!recordPresent(studio, kFile) || !r.open(studio, kFile)) return;
    r.readLine(t.SMOJI);
    r.readLine(t.SFO);
    r.update(t.IRXY, 0, 32);
    r.update(t.LC, 0, kColourHigh);
    r.update(t.XS, kPlaceLow, kPlaceHigh);
    r.update(t.YS, kPlaceLow, kPlaceHigh);
  } else if (ib == kWrite) {
    RecordWriter w;
    w.line(t.SMOJI).line(storedFontName(t.SFO));
    w.number(t.IRXY).number(t.LC).number(t.XS).number(t.YS).line();
    w.commit(studio, kFile);
  }
}

}  // namespace cc
