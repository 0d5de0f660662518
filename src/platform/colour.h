// Colour values (0x00BBGGRR integers) and the fixed 16-colour table.
#pragma once

#include <QColor>
#include <cstdint>

namespace cc {

using ColourValue = std::int32_t;

// Background of the window and of every clearing of the canvas (255, 192, 192).
inline constexpr ColourValue kWindowColour = 12632319;
// Stands for "no colour" where a caller allows it.
inline constexpr ColourValue kNoColour = -1;

// Colour value of a colour number 0..15; numbers outside the table wrap into it.
ColourValue colourOfNumber(int n);

// red + 256 * green + 65536 * blue, each component taken as 0..255.
constexpr ColourValue colourFromParts(int red, int green, int blue) {
  return (red & 0xFF) + 256 * (green & 0xFF) + 65536 * (blue & 0xFF);
}

constexpr int redOf(ColourValue c) {
  return c & 0xFF;
}
constexpr int greenOf(ColourValue c) {
  return (c >> 8) & 0xFF;
}
constexpr int blueOf(ColourValue c) {
  return (c >> 16) & 0xFF;
}

// Conversions at the canvas boundary (QImage::Format_RGB32 pixels are 0xFFRRGGBB).
constexpr QRgb toQRgb(ColourValue c) {
  return 0xFF000000u | (static_cast<QRgb>(redOf(c)) << 16) | (static_cast<QRgb>(greenOf(c)) << 8) |
         static_cast<QRgb>(blueOf(c));
}
constexpr ColourValue fromQRgb(QRgb p) {
  return colourFromParts((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
inline QColor toQColor(ColourValue c) {
  return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Red, green and blue of a colour value; all three are -1 for -1 (no colour).
void splitColour(ColourValue c, int& r, int& g, int& b);

// A colour component limited to 0..255.
constexpr int clampComponent(int v) {
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

}  // namespace cc
