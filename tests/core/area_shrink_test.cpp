#include "platform/area_shrink.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdint>

namespace cc {
namespace {

// Every target pixel the exact average of the source area it covers, rounded half up, one
// pixel at a time: on each axis source pixel i spans [i * t, (i + 1) * t) and target pixel
// k spans [k * s, (k + 1) * s).
QImage plainAreaAverage(const QImage& source, QSize target) {
  const std::int64_t sw = source.width(), sh = source.height();
  const std::int64_t tw = target.width(), th = target.height();
  const auto overlap = [](std::int64_t i, std::int64_t t, std::int64_t k, std::int64_t s) {
    return std::max<std::int64_t>(0, std::min((i + 1) * t, (k + 1) * s) - std::max(i * t, k * s));
  };
  QImage out(target, QImage::Format_RGB32);
  for (std::int64_t ky = 0; ky < th; ++ky)
    for (std::int64_t kx = 0; kx < tw; ++kx) {
      std::uint64_t sum[3] = {0, 0, 0};
      for (std::int64_t y = ky * sh / th; y < std::min(sh, ((ky + 1) * sh + th - 1) / th); ++y) {
        const std::uint64_t down = overlap(y, th, ky, sh);
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(int(y)));
        for (std::int64_t x = kx * sw / tw; x < std::min(sw, ((kx + 1) * sw + tw - 1) / tw); ++x) {
          const std::uint64_t share = down * overlap(x, tw, kx, sw);
          sum[0] += share * qRed(row[x]);
          sum[1] += share * qGreen(row[x]);
          sum[2] += share * qBlue(row[x]);
        }
      }
      const std::uint64_t total = std::uint64_t(sw * sh);
      const auto level = [&](std::uint64_t v) { return int((v + total / 2) / total); };
      out.setPixel(int(kx), int(ky), qRgb(level(sum[0]), level(sum[1]), level(sum[2])));
    }
  return out;
}

TEST(AreaShrinker, GivesTheExactRoundedAverageOfEveryArea) {
  // Small and near-whole shrinks (the sums of the large ones reach billions, where a
  // quotient through a reciprocal would round wrong without its correction), and a picture
  // of one level throughout (every quotient exactly a whole level).
  struct Case {
    QSize source, target;
    bool flat;
  };
  const Case cases[] = {{{7, 5}, {3, 2}, false},
                        {{1000, 3}, {999, 1}, false},
                        {{3001, 2001}, {2999, 1999}, false},
                        {{6000, 4000}, {3720, 2480}, false},
                        {{1500, 1000}, {1024, 768}, false},
                        {{3750, 2500}, {3720, 2480}, true}};
  QRandomGenerator random(7);
  for (const Case& c : cases) {
    QImage source(c.source, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(source.scanLine(y));
      for (int x = 0; x < source.width(); ++x)
        row[x] = c.flat ? qRgb(255, 127, 1) : 0xFF000000u | random.generate();
    }
    AreaShrinker shrinker(source.size(), c.target);
    for (int y = 0; y < source.height(); ++y) shrinker.addRow(source.constScanLine(y), 4);
    const QImage shrunk = shrinker.result();
    const QImage plain = plainAreaAverage(source, c.target);
    EXPECT_TRUE(shrunk == plain) << c.source.width() << "x" << c.source.height() << " to "
                                 << c.target.width() << "x" << c.target.height();
    if (c.flat) EXPECT_EQ(shrunk.pixel(17, 9), qRgb(255, 127, 1));
  }
}

}  // namespace
}  // namespace cc
