/*
 * Recovers what a month draws over a photo from two renderings, one over black and one over white.
 * A first pass finds the bounding rectangle of pixels that differ from their plain background. A
 * second pass derives each pixel's alpha from the smallest channel gap between the two renderings.
 */
#include "render/photo_page.h"

#include <algorithm>

namespace cc {

QImage overlayFrom(const QImage& overBlack, const QImage& overWhite, QPoint& at) {
  const int w = overBlack.width(), h = overBlack.height();
  // OR-ing 0xFF000000 into a pixel ignores its alpha byte, so only the colour is compared.
  constexpr QRgb kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const auto* b = reinterpret_cast<const QRgb*>(overBlack.constScanLine(y));
    const auto* c = reinterpret_cast<const QRgb*>(overWhite.constScanLine(y));
    int x = 0;
    while (x < w && (b[x] | 0xFF000000u) == kBlack && (c[x] | 0xFF000000u) == kWhite) ++x;
    if (x == w) continue;
    int last = w - 1;
    while (last > x && (b[last] | 0xFF000000u) == kBlack && (c[last] | 0xFF000000u) == kWhite)
      --last;
    left = std::min(left, x);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  // No row had a drawn pixel, so `at` is left unchanged.
  if (right < 0) return {};
  at = QPoint(left, top);
  QImage overlay(right - left + 1, bottom - top + 1, QImage::Format_ARGB32_Premultiplied);
  for (int y = top; y <= bottom; ++y) {
    const auto* b = reinterpret_cast<const QRgb*>(overBlack.constScanLine(y)) + left;
    const auto* c = reinterpret_cast<const QRgb*>(overWhite.constScanLine(y)) + left;
    auto* out = reinterpret_cast<QRgb*>(overlay.scanLine(y - top));
    for (int x = 0; x <= right - left; ++x) {
      // Over black a pixel is coverage * colour; over white that plus (1 - coverage) * 255.
      const int r = qRed(b[x]), g = qGreen(b[x]), bl = qBlue(b[x]);
      // A 50% red pixel is (128,0,0) over black and (255,127,127) over white: the smallest gap is
      // 127, so alpha is 128 and the output is (128,0,0,128).
      const int least = std::min({qRed(c[x]) - r, qGreen(c[x]) - g, qBlue(c[x]) - bl});
      const int alpha = std::clamp(255 - least, 0, 255);
      // Taking the minimum keeps every channel at or below alpha, as premultiplied ARGB requires.
      out[x] = qRgba(std::min(r, alpha), std::min(g, alpha), std::min(bl, alpha), alpha);
    }
  }
  return overlay;
}

}  // namespace cc
