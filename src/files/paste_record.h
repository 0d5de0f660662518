// The picture-paste settings record TMP\VALK_80.TXT: which picture is pasted, where, with
// which frame width, display form and magnification.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

struct PasteSettings {
  QString SPATH = QStringLiteral("BMP_01\\A.BMP");  // the paste picture
  float XS = 100;                                   // frame's outer top-left corner
  float YS = 100;
  std::int16_t IW = 16;     // frame width in pixels
  std::int16_t IFORM = 0;   // 0 normal, 1 left-right, 2 upside down, 3 both
  std::int16_t IMAG = 100;  // magnification in percent
};

// IB 1 reads the record (defaults, written at once, when it is missing or empty; a field
// that is missing or not a number keeps its default, an empty path line gives the default
// picture). IB 2 writes it and stores a non-empty SPATH in the paste picture record. Any
// other IB does nothing.
void VALK_80(Studio& studio, std::int16_t ib, PasteSettings& p);

}  // namespace cc
