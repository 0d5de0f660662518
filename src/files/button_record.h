// The button-text tool's records: the settings TMP\F_BUMO_VAL.TXT and the last button
// text TMP\F_BUMO_STR_VAL.TXT, a one-line text record with a default.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

struct ButtonSettings {
  QString SMOJI;          // the button text
  QString SFO;            // font name, stored as picked
  std::int16_t IRXY = 0;  // size step 1..32: IRXY * 12 points
  ColourValue LC = 0;     // text colour
  std::int16_t IW = 0;    // frame width 0..80; 0 draws the text alone
  std::int16_t JSHI = 0;  // fill direction: 0 left to right, 1 top to bottom
  ColourValue LS = 0;     // start and end colour of the fill
  ColourValue LF = 0;
  float XS = 0;  // top-left corner of the button
  float YS = 0;
};

// IB 1 reads the record (a value that is missing or not a number reads as 0, a missing
// record as an empty one); IB 2 writes it: text, font, then a reserved 0 in a 14-character
// print zone and the eight numbers. Any other IB does nothing.
void F_BUMO_VAL(Studio& studio, std::int16_t ib, ButtonSettings& b);

// A one-line text record with a default. IB 1: the file's first line, or SDEF (written at
// once) when the file is missing or empty. IB 2: a non-empty SMOJI becomes the file's only
// line; an empty one leaves the file as it is.
void STR_VAL(Studio& studio, std::int16_t ib, const QString& spath, const QString& sdef,
             QString& smoji);

// STR_VAL on TMP\F_BUMO_STR_VAL.TXT with the default "SAMPLE".
void F_BUMO_STR_VAL(Studio& studio, std::int16_t ib, QString& smoji);

}  // namespace cc
