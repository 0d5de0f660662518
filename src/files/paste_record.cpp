/*
 * Keeps the paste settings in one record: the picture path on its first line, then left, top,
 * frame width, form and magnification on the next. A missing record is written at once with the
 * defaults, so later reads find it.
 */
#include "files/paste_record.h"

#include "files/file_ops.h"
#include "files/picture_records.h"
#include "files/record_io.h"
#include "files/text_split.h"

namespace cc {
namespace {

const QString kFile = QStringLiteral("TMP\\VALK_80.TXT");
}  // namespace

PasteSettings readPasteSettings(Studio& studio) {
  RecordReader r;
  if (!r.openPresent(studio, kFile)) {
    const PasteSettings defaults;
    writePasteSettings(studio, defaults);
    return defaults;
  }
  PasteSettings p;
  QString path;
  r.readLine(path);
  // The path is taken as written; a line of nothing but blanks names no picture.
  if (!trimBlanks(path).isEmpty()) p.path = path;
  r.update(p.left, kPlaceLow, kPlaceHigh);
  r.update(p.top, kPlaceLow, kPlaceHigh);
  r.update(p.frameWidth, 0, 200);
  r.update(p.form, 0, 3);
  r.update(p.magnification, 1, 1000);
  return p;
}

void writePasteSettings(Studio& studio, const PasteSettings& p) {
  RecordWriter w;
  w.line(p.path);
  w.number(p.left).number(p.top).number(p.frameWidth).number(p.form).number(p.magnification);
  w.line();
  w.commit(studio, kFile);
  // Also names the picture in the paste picture record; an empty path leaves that record
  // unchanged.
  writePastePath(studio, p.path);
}

}  // namespace cc
