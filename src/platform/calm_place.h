// How busy a picture is, place by place, and the calmest place for a box on it: the edges of
// the picture's lightness (a Sobel filter) summed over any rectangle through a summed-area
// table. No drawing and no files; the calendar's automatic placement searches with it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace cc {

class BusyMap {
 public:
  // Lightness steps this small between neighbours (gentle gradients, the noise of a
  // compressed photo) count as no edge, so a flat picture is flat.
  static constexpr int kEdgeFloor = 8;

  // The edges of the picture's lightness at its own size (the caller reduces a large photo
  // first); a picture with transparency is measured over white. An empty picture gives an
  // empty, flat map.
  explicit BusyMap(const QImage& picture);

  QSize size() const { return {width_, height_}; }
  // No edge anywhere.
  bool flat() const { return total_ == 0; }
  // The edges summed over the rectangle, clipped to the map.
  std::int64_t busyness(const QRect& area) const;

 private:
  friend QPoint calmestPlace(const BusyMap& map, QSize box, QPoint recorded);
  int width_ = 0, height_ = 0;
  std::int64_t total_ = 0;
  std::vector<std::int64_t> sums_;  // (width + 1) x (height + 1), row 0 and column 0 zero
};

// The top-left of the least busy place for a box of `box` pixels, searched over every whole
// position that keeps the box inside the map (only 0 along a side the box covers or passes).
// Of equally calm places the one nearest `recorded` wins (then the upper, then the left one),
// so the same map and box always give the same place. On a flat map `recorded` is kept.
QPoint calmestPlace(const BusyMap& map, QSize box, QPoint recorded);

}  // namespace cc
