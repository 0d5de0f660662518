/*
 * Looks up the fixed colour numbers and splits a colour value back into its red, green and blue
 * parts.
 */
#include "platform/colour.h"

#include <cmath>

namespace cc {

ColourValue colourOfNumber(int n) {
  static constexpr ColourValue kTable[16] = {0,     8388608,  32768,   8421376,  128,   8388736,
                                             32896, 12632256, 8421504, 16711680, 65280, 16776960,
                                             255,   16711935, 65535,   16777215};
  return kTable[n & 15];
}

void splitColour(ColourValue c, int& r, int& g, int& b) {
  if (c == kNoColour) {
    r = g = b = -1;
    return;
  }
  r = c % 256;
  // Blue is the value over 65536 and green what remains over 256; for 197121: red 1, blue 3, green
  // floor(513 / 256) = 2.
  b = static_cast<int>(std::floor(c / 65536.0));
  g = static_cast<int>(std::floor((c - 65536.0 * b) / 256.0));
}

}  // namespace cc
