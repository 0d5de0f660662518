/*
 * Picks a box colour from a background area and darkens it for legibility. dominantColour buckets
 * the area's pixels by colour and averages the fullest bucket. readableBoxColours then scales that
 * colour down until every calendar text colour meets kReadableContrast on both ends of the
 * gradient.
 */
#include "calendar/calm_colours.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/contrast.h"

namespace cc {

ColourValue dominantColour(const QImage& picture, const QRect& area) {
  // The conversion lets each scan line be read directly as QRgb values.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const QRect r = area.intersected(rgb.rect());
  // An area wholly outside the picture yields colour value 0.
  if (r.isEmpty()) return 0;
  struct Bin {
    qint64 count = 0, red = 0, green = 0, blue = 0;
  };
  // 16 steps in each of three components gives 16 × 16 × 16 = 4096 bins.
  std::vector<Bin> bins(4096);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = line[x];
      // The index packs each component's top four bits as red, green, blue, e.g. (255, 0, 128)
      // goes to 15<<8 | 0<<4 | 8 = 3848.
      Bin& b = bins[static_cast<std::size_t>(((qRed(p) >> 4) << 8) | ((qGreen(p) >> 4) << 4) |
                                             (qBlue(p) >> 4))];
      ++b.count;
      b.red += qRed(p);
      b.green += qGreen(p);
      b.blue += qBlue(p);
    }
  }
  // The first of the fullest bins, so the choice never depends on anything but the pixels.
  const Bin& most = *std::max_element(bins.begin(), bins.end(),
                                      [](const Bin& a, const Bin& b) { return a.count < b.count; });
  // The result is the mean of the bin's actual pixels, not the bin's centre. The area is
  // non-empty, so the fullest bin's count is at least 1.
  return colourFromParts(static_cast<int>(most.red / most.count),
                         static_cast<int>(most.green / most.count),
                         static_cast<int>(most.blue / most.count));
}

BoxColours readableBoxColours(ColourValue dominant, const TextColours& texts) {
  const std::array<ColourValue, 5> all{texts.ordinary, texts.holiday, texts.year, texts.monthLabel,
                                       kReadableSaturday};
  // Scaling all three components by the same percent keeps the hue.
  const auto shade = [&](int percent) {
    return colourFromParts(redOf(dominant) * percent / 100, greenOf(dominant) * percent / 100,
                           blueOf(dominant) * percent / 100);
  };
  const auto readable = [&](ColourValue box) {
    return std::all_of(all.begin(), all.end(),
                       [&](ColourValue t) { return contrastRatio(t, box) >= kReadableContrast; });
  };
  // Black reads against every one of these colours, so the walk always ends.
  int percent = 100;
  while (percent > 0 && !(readable(shade(percent)) && readable(shade(percent * 6 / 10)))) --percent;
  // The end shade is 60 percent of the start shade, e.g. percent 50 gives start at half the
  // dominant colour and end at 30 percent of it. At percent 0 both are black.
  return {shade(percent), shade(percent * 6 / 10)};
}

}  // namespace cc
