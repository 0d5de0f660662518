#include "files/paste_record.h"

#include "files/file_ops.h"
#include "files/picture_records.h"
#include "files/record_io.h"
#include "files/text_split.h"
#include "platform/operations.h"

namespace cc {
namespace {

const QString kFile = QStringLiteral("TMP\\VALK_80.TXT");
}  // namespace

void VALK_80(Studio& studio, std::int16_t ib, PasteSettings& p) {
  if (ib == kRead) {
    RecordReader r;
    if (!recordPresent(studio, kFile) || !r.open(studio, kFile)) {
      p = PasteSettings();
      VALK_80(studio, kWrite, p);
      return;
    }
    p = PasteSettings();
    QString path;
    r.readLine(path);
    // The path is taken as written; a line of nothing but blanks names no picture.
    if (!trimBlanks(path).isEmpty()) p.SPATH = path;
    r.update(p.XS, kPlaceLow, kPlaceHigh);
    r.update(p.YS, kPlaceLow, kPlaceHigh);
    r.update(p.IW, 0, 200);
    r.update(p.IFORM, 0, 3);
    r.update(p.IMAG, 1, 1000);
  } else if (ib == kWrite) {
    RecordWriter w;
    w.line(p.SPATH);
    w.number(p.XS).number(p.YS).number(p.IW).number(p.IFORM).number(p.IMAG);
    w.line();
    w.commit(studio, kFile);
    QString path = p.SPATH;
    VALK_80_GA(studio, kWrite, path);
  }
}

}  // namespace cc
