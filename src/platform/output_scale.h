// Where a composition made on the 1024x768 canvas lands on an output picture of any size:
// the canvas point (X, Y) at (originX + X * sx, originY + Y * sy) with sx = W / 1024 and
// sy = H / 768, and every length of an element times s = min(sx, sy), so an element keeps
// its shape on any aspect and stays at the same place of the background.
#pragma once

#include <QSize>

namespace cc {

struct OutputScale {
  double sx = 1.0, sy = 1.0, s = 1.0;
  // Where the canvas's top-left lands (a margin around the output, such as a print bleed).
  double originX = 0.0, originY = 0.0;

  // The scale of an output of the given size (its pixels), placed at (0, 0).
  static OutputScale forOutput(QSize output);

  // True for the canvas itself: every drawing is what the window draws.
  bool identity() const {
    return sx == 1.0 && sy == 1.0 && s == 1.0 && originX == 0.0 && originY == 0.0;
  }
  double x(double canvasX) const { return originX + canvasX * sx; }
  double y(double canvasY) const { return originY + canvasY * sy; }
  // A length of an element, times s.
  double length(double canvasLength) const { return canvasLength * s; }
  // A width in whole pixels (a frame or bevel), times s and rounded; at least 1 when the
  // width was.
  int width(int canvasWidth) const;
};

}  // namespace cc
