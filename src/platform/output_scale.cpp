/*
 * Builds an output's scale from its pixels against the fixed canvas size, and rounds frame and
 * bevel widths to whole pixels.
 */
#include "platform/output_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"

namespace cc {

OutputScale OutputScale::forOutput(QSize output) {
  OutputScale scale;
  scale.sx = double(output.width()) / Canvas::kWidth;
  scale.sy = double(output.height()) / Canvas::kHeight;
  scale.s = std::min(scale.sx, scale.sy);
  return scale;
}

int OutputScale::width(int canvasWidth) const {
  if (canvasWidth <= 0) return canvasWidth;
  // For example, width 3 at s = 0.4 gives 1, and at s = 0.1 it gives 0.3, which rounds to 0 and is
  // raised to 1.
  return std::max(1, static_cast<int>(std::lround(canvasWidth * s)));
}

}  // namespace cc
