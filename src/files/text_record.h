// The text tool's settings record TMP\F_MOJI_VAL.TXT: the text, its font, size step,
// colour and place.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

struct TextSettings {
  QString text;               // the text
  QString font;               // font name, stored mapped (see storedFontName)
  std::int16_t sizeStep = 0;  // size step 1..32: sizeStep * 12 points
  ColourValue colour = 0;     // text colour value
  float left = 0;             // top-left corner of the text
  float top = 0;
};

// The name a font is stored under: "ゴシック" as "ＭＳ Ｐゴシック", "明朝" as "ＭＳ 明朝",
// any other name unchanged.
QString storedFontName(const QString& name);

// Reads the record: lines 1 and 2 whole, so texts with commas survive; a value that is
// missing or not a number reads as 0, and a missing record as an empty text.
TextSettings readTextSettings(Studio& studio);
// Writes the record with the font name mapped (storedFontName).
void writeTextSettings(Studio& studio, const TextSettings& t);

}  // namespace cc
