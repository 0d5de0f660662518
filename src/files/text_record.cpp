/*
 * Reads and writes the text tool's record in one fixed field order: text, font, size step, colour,
 * left, top. The font name is mapped through storedFontName only on the way out, so a read returns
 * the name as it was stored.
 */
#include "files/text_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/fonts.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_MOJI_VAL.TXT");
}  // namespace

QString storedFontName(const QString& name) {
  if (name == QStringLiteral("ゴシック")) return kStandardFace;
  if (name == QStringLiteral("明朝")) return QStringLiteral("ＭＳ 明朝");
  return name;
}

TextSettings readTextSettings(Studio& studio) {
  TextSettings t;
  RecordReader r;
  // When openPresent fails, every field keeps its TextSettings default and nothing is read.
  if (!r.openPresent(studio, kFile)) return t;
  // The read order must match the write order in writeTextSettings, since fields are taken by
  // position.
  r.readLine(t.text);
  r.readLine(t.font);
  r.update(t.sizeStep, 0, 32);
  r.update(t.colour, 0, kColourHigh);
  r.update(t.left, kPlaceLow, kPlaceHigh);
  r.update(t.top, kPlaceLow, kPlaceHigh);
  return t;
}

void writeTextSettings(Studio& studio, const TextSettings& t) {
  RecordWriter w;
  w.line(t.text).line(storedFontName(t.font));
  w.number(t.sizeStep).number(t.colour).number(t.left).number(t.top).line();
  w.commit(studio, kFile);
}

}  // namespace cc
