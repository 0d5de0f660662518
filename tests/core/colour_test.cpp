/*
 * Checks the colour helpers: the sixteen-entry number table, packing of red, green and blue parts,
 * and lossless round trips through Qt's QRgb and QColor.
 */
#include "platform/colour.h"

#include <gtest/gtest.h>

namespace cc {
namespace {

TEST(Colour, NumberTableAndComponents) {
  const ColourValue table[16] = {0,     8388608,  32768,   8421376,  128,   8388736,
                                 32896, 12632256, 8421504, 16711680, 65280, 16776960,
                                 255,   16711935, 65535,   16777215};
  for (int n = 0; n < 16; ++n) EXPECT_EQ(colourOfNumber(n), table[n]) << n;
  EXPECT_EQ(colourFromParts(0, 255, 0), colourOfNumber(10));
  EXPECT_EQ(colourFromParts(255, 192, 192), kWindowColour);
  // Red packs into the low byte, green is times 256 and blue times 65536.
  EXPECT_EQ(colourFromParts(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
}

TEST(Colour, CanvasPixelConversionsRoundTrip) {
  for (ColourValue c : {0, 255, 65280, 16711680, 12632319, 16777215, 0x123456}) {
    EXPECT_EQ(fromQRgb(toQRgb(c)), c);
    EXPECT_EQ(toQColor(c).rgb(), toQRgb(c));
  }
  // Red sits in the low byte of a ColourValue but in bits 16 to 23 of an opaque QRgb.
  EXPECT_EQ(toQRgb(255), 0xFFFF0000u);  // red lands in Qt's red channel
}

}  // namespace
}  // namespace cc
