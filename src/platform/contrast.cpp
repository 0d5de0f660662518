/*
 * sRGB luminance and the contrast ratio built on it.
 */
#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace cc {
namespace {

double linear(int component) {
  const double c = clampComponent(component) / 255.0;
  // sRGB decoding after clamping: 255 gives 1.0, and values up to 0.04045 scale linearly.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(ColourValue c) {
  return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

double contrastRatio(ColourValue a, ColourValue b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  // White on black: 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace cc
