// The picture-paste settings record TMP\VALK_80.TXT: which picture is pasted, where, with
// which frame width, display form and magnification.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

struct PasteSettings {
  QString path = QStringLiteral("BMP_01\\A.BMP");  // the paste picture
  float left = 100;                                // frame's outer top-left corner
  float top = 100;
  std::int16_t frameWidth = 16;      // frame width in pixels
  std::int16_t form = 0;             // 0 normal, 1 left-right, 2 upside down, 3 both
  std::int16_t magnification = 100;  // magnification in percent
};

// Reads the record: the defaults, written at once, when it is missing or empty; a field that
// is missing or not a number keeps its default, and a path line of nothing but blanks gives
// the default picture.
PasteSettings readPasteSettings(Studio& studio);
// Writes the record and stores a non-empty path in the paste picture record.
void writePasteSettings(Studio& studio, const PasteSettings& p);

}  // namespace cc
