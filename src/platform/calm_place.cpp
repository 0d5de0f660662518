/*
 * Finds where a box of a given size lies on the calmest part of a picture. BusyMap turns each
 * pixel into a lightness and measures a Sobel edge strength there. Strengths above kEdgeFloor go
 * into a summed-area table. busyness and calmestPlace then read the total over any rectangle from
 * four table entries, so every position of the box costs the same to test.
 */
#include "platform/calm_place.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace cc {
namespace {

// Lightness 0..255 of every pixel (Rec. 709 weights), transparency laid on white.
std::vector<int> lightness(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_ARGB32);
  const int w = rgb.width(), h = rgb.height();
  std::vector<int> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    int* row = out.data() + static_cast<std::ptrdiff_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const QRgb p = line[x];
      const int a = qAlpha(p);
      // The weights add up to 256, so the shift divides by it, and the added 128 rounds to
      // nearest.
      int l = (54 * qRed(p) + 183 * qGreen(p) + 19 * qBlue(p) + 128) >> 8;
      // Blends toward white by alpha: lightness 0 at alpha 128 gives (0 + 255 * 127 + 127) / 255 =
      // 127.
      if (a != 255) l = (l * a + 255 * (255 - a) + 127) / 255;
      row[x] = l;
    }
  }
  return out;
}

}  // namespace

BusyMap::BusyMap(const QImage& picture) {
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return;
  width_ = picture.width();
  height_ = picture.height();
  const std::vector<int> l = lightness(picture);
  const int w = width_, h = height_;
  // Neighbours past the edge repeat the edge, so a picture's border is no edge.
  const auto at = [&](int x, int y) {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return l[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
             static_cast<std::size_t>(x)];
  };
  // An extra leading row and column of zeros means a rectangle at the top or left edge needs no
  // special case.
  const auto stride = static_cast<std::size_t>(w) + 1;
  sums_.assign(stride * (static_cast<std::size_t>(h) + 1), 0);
  for (int y = 0; y < h; ++y) {
    std::int64_t rowSum = 0;
    for (int x = 0; x < w; ++x) {
      const int tl = at(x - 1, y - 1), t = at(x, y - 1), tr = at(x + 1, y - 1);
      const int ml = at(x - 1, y), mr = at(x + 1, y);
      const int bl = at(x - 1, y + 1), b = at(x, y + 1), br = at(x + 1, y + 1);
      const int gx = (tr + 2 * mr + br) - (tl + 2 * ml + bl);
      const int gy = (bl + 2 * b + br) - (tl + 2 * t + tr);
      const int edge = std::abs(gx) + std::abs(gy);
      // Strengths at or below kEdgeFloor count as nothing, so faint texture does not make an area
      // busy.
      rowSum += edge > kEdgeFloor ? edge : 0;
      // The entry above plus this row's running sum, so this entry totals every pixel up to and
      // including (x, y).
      sums_[(static_cast<std::size_t>(y) + 1) * stride + static_cast<std::size_t>(x) + 1] =
          sums_[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) + 1] + rowSum;
    }
  }
  total_ = sums_.back();
}

std::int64_t BusyMap::busyness(const QRect& area) const {
  const QRect r = area.intersected(QRect(0, 0, width_, height_));
  if (r.isEmpty()) return 0;
  const auto stride = static_cast<std::size_t>(width_) + 1;
  // QRect's right and bottom are inclusive, hence the +1 to reach the table's exclusive corners.
  const auto x1 = static_cast<std::size_t>(r.left()), x2 = static_cast<std::size_t>(r.right()) + 1;
  const auto y1 = static_cast<std::size_t>(r.top()), y2 = static_cast<std::size_t>(r.bottom()) + 1;
  return sums_[y2 * stride + x2] - sums_[y1 * stride + x2] - sums_[y2 * stride + x1] +
         sums_[y1 * stride + x1];
}

QPoint calmestPlace(const BusyMap& map, QSize box, QPoint recorded) {
  if (map.flat()) return recorded;
  // The box is clamped to at least one pixel and at most the picture, so at least one position
  // exists. A box wider than the picture can only sit at x = 0.
  const int w = std::min(std::max(box.width(), 1), map.size().width());
  const int h = std::min(std::max(box.height(), 1), map.size().height());
  const int lastX = map.size().width() - w, lastY = map.size().height() - h;
  // Starting at the maximum means the first position is always taken.
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  std::int64_t bestDistance = 0;
  QPoint place;
  const auto distance = [&](int x, int y) {
    const std::int64_t dx = x - recorded.x(), dy = y - recorded.y();
    return dx * dx + dy * dy;
  };
  const auto stride = static_cast<std::size_t>(map.width_) + 1;
  for (int y = 0; y <= lastY; ++y) {
    const std::int64_t* top = map.sums_.data() + static_cast<std::size_t>(y) * stride;
    const std::int64_t* bottom = top + static_cast<std::size_t>(h) * stride;
    for (int x = 0; x <= lastX; ++x) {
      const std::int64_t busy = bottom[x + w] - top[x + w] - bottom[x] + top[x];
      if (busy > best) continue;
      const std::int64_t d = distance(x, y);
      // Equal busyness goes to the position nearer the recorded one; at equal distance the first
      // scanned stays. With recorded (10,10), equally calm (7,10) and (10,14) give 9 and 16, so
      // (7,10) wins.
      if (busy == best && d >= bestDistance) continue;
      best = busy;
      bestDistance = d;
      place = {x, y};
    }
  }
  return place;
}

}  // namespace cc
