/*
 * Reads and writes the button tool's settings record, and a general one-line text record with a
 * default, through RecordReader and RecordWriter.
 */
#include "files/button_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_BUMO_VAL.TXT");
const QString kLastText = QStringLiteral("TMP\\F_BUMO_STR_VAL.TXT");
}  // namespace

ButtonSettings readButtonSettings(Studio& studio) {
  ButtonSettings b;
  RecordReader r;
  if (!r.openPresent(studio, kFile)) return b;
  r.readLine(b.text);
  r.readLine(b.font);
  // The reserved value written as a zoned 0 is read and dropped, so that the fields after it stay
  // in step.
  double reserved;
  r.readNumber(reserved);
  // The fields are read in exactly the order writeButtonSettings writes them; reordering either
  // side shifts every value after the change.
  r.update(b.sizeStep, 0, 32);
  r.update(b.colour, 0, kColourHigh);
  r.update(b.frameWidth, 0, 200);
  r.update(b.fillDirection, 0, 1);
  r.update(b.startColour, -1, kColourHigh);
  r.update(b.endColour, -1, kColourHigh);
  r.update(b.left, kPlaceLow, kPlaceHigh);
  r.update(b.top, kPlaceLow, kPlaceHigh);
  return b;
}

void writeButtonSettings(Studio& studio, const ButtonSettings& b) {
  RecordWriter w;
  // The text and the font take a line each, and the numbers follow them; the placement pair ends
  // the last line.
  w.line(b.text).line(b.font).zoned(0);
  w.number(b.sizeStep)
      .number(b.colour)
      .number(b.frameWidth)
      .number(b.fillDirection)
      .number(b.startColour)
      .number(b.endColour);
  w.number(b.left).number(b.top).line();
  w.commit(studio, kFile);
}

QString readOneLineText(Studio& studio, const QString& name, const QString& defaultText) {
  RecordReader r;
  QString text;
  // Any failure, whether the file is missing, cannot be opened or has no first line, falls through
  // to the default, which is written so the next read finds it.
  if (recordPresent(studio, name) && r.open(studio, name) && r.readLine(text)) return text;
  writeOneLineText(studio, name, defaultText);
  return defaultText;
}

void writeOneLineText(Studio& studio, const QString& name, const QString& text) {
  // An empty text is never written, so an empty default is returned again on every read and the
  // file is not created.
  if (!text.isEmpty()) RecordWriter().line(text).commit(studio, name);
}

QString readLastButtonText(Studio& studio) {
  return readOneLineText(studio, kLastText, QStringLiteral("SAMPLE"));
}

void writeLastButtonText(Studio& studio, const QString& text) {
  writeOneLineText(studio, kLastText, text);
}

}  // namespace cc
