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

void pasteRecord(Studio& studio, std::int16_t op, PasteSettings& p) {
  if (op == kRead) {
    RecordReader r;
    if (!recordPresent(studio, kFile) || !r.open(studio, kFile)) {
      p = PasteSettings();
      pasteRecord(studio, kWrite, p);
      return;
    }
    p = PasteSettings();
    QString path;
    r.readLine(path);
    // The path is taken as written; a line of nothing but blanks names no picture.
    if (!trimBlanks(path).isEmpty()) p.path = path;
    r.update(p.left, kPlaceLow, kPlaceHigh);
    r.update(p.top, kPlaceLow, kPlaceHigh);
    r.update(p.frameWidth, 0, 200);
    r.update(p.form, 0, 3);
    r.update(p.magnification, 1, 1000);
  } else if (op == kWrite) {
    RecordWriter w;
    w.line(p.path);
    w.number(p.left).number(p.top).number(p.frameWidth).number(p.form).number(p.magnification);
    w.line();
    w.commit(studio, kFile);
    QString path = p.path;
    pastePathRecord(studio, kWrite, path);
  }
}

}  // namespace cc
