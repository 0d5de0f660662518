// The button-text tool's records: the settings TMP\F_BUMO_VAL.TXT and the last button
// text TMP\F_BUMO_STR_VAL.TXT, a one-line text record with a default.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

struct ButtonSettings {
  QString text;                    // the button text
  QString font;                    // font name, stored as picked
  std::int16_t sizeStep = 0;       // size step 1..32: sizeStep * 12 points
  ColourValue colour = 0;          // text colour
  std::int16_t frameWidth = 0;     // frame width 0..80; 0 draws the text alone
  std::int16_t fillDirection = 0;  // fill direction: 0 left to right, 1 top to bottom
  ColourValue startColour = 0;     // start and end colour of the fill
  ColourValue endColour = 0;
  float left = 0;  // top-left corner of the button
  float top = 0;
};

// Reads the record: a value that is missing or not a number reads as 0, a missing record as
// an empty one.
ButtonSettings readButtonSettings(Studio& studio);
// Writes the record: text, font, then a reserved 0 in a 14-character print zone and the
// eight numbers.
void writeButtonSettings(Studio& studio, const ButtonSettings& b);

// A one-line text record with a default: the file's first line, or defaultText (written at
// once) when the file is missing or empty.
QString readOneLineText(Studio& studio, const QString& name, const QString& defaultText);
// A non-empty text becomes the file's only line; an empty one leaves the file as it is.
void writeOneLineText(Studio& studio, const QString& name, const QString& text);

// The last button text, TMP\F_BUMO_STR_VAL.TXT, a one-line text record with the default
// "SAMPLE".
QString readLastButtonText(Studio& studio);
void writeLastButtonText(Studio& studio, const QString& text);

}  // namespace cc
