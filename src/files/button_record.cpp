#include "files/button_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/operations.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_BUMO_VAL.TXT");
const QString kLastText = QStringLiteral("TMP\\F_BUMO_STR_VAL.TXT");
}  // namespace

void buttonRecord(Studio& studio, std::int16_t op, ButtonSettings& b) {
  if (op == kRead) {
    b = ButtonSettings();
    RecordReader r;
    if (!recordPresent(studio, kFile) || !r.open(studio, kFile)) return;
    r.readLine(b.text);
    r.readLine(b.font);
    double reserved;
    r.readNumber(reserved);
    r.update(b.sizeStep, 0, 32);
    r.update(b.colour, 0, kColourHigh);
    r.update(b.frameWidth, 0, 200);
    r.update(b.fillDirection, 0, 1);
    r.update(b.startColour, -1, kColourHigh);
    r.update(b.endColour, -1, kColourHigh);
    r.update(b.left, kPlaceLow, kPlaceHigh);
    r.update(b.top, kPlaceLow, kPlaceHigh);
  } else if (op == kWrite) {
    RecordWriter w;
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
}

void oneLineTextRecord(Studio& studio, std::int16_t op, const QString& path,
                       const QString& defaultText, QString& text) {
  if (op == kRead) {
    RecordReader r;
    if (recordPresent(studio, path) && r.open(studio, path) && r.readLine(text)) return;
    text = defaultText;
    oneLineTextRecord(studio, kWrite, path, defaultText, text);
  } else if (op == kWrite) {
    if (!text.isEmpty()) RecordWriter().line(text).commit(studio, path);
  }
}

void lastButtonTextRecord(Studio& studio, std::int16_t op, QString& text) {
  oneLineTextRecord(studio, op, kLastText, QStringLiteral("SAMPLE"), text);
}

}  // namespace cc
