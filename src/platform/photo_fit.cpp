/*
 * Computes the rectangles the fill and whole fits use; an empty size gives the whole picture or
 * the whole output.
 */
#include "platform/photo_fit.h"

#include <algorithm>
#include <cmath>

namespace cc {

bool sameShape(QSize picture, QSize output) {
  if (picture.isEmpty() || output.isEmpty()) return false;
  // The shapes are compared by cross-multiplying in 64 bits, so no rounding or int overflow can
  // occur.
  return qint64(picture.width()) * output.height() == qint64(picture.height()) * output.width();
}

QRectF fillWindow(QSizeF picture, QSizeF output, int focusX, int focusY) {
  if (picture.isEmpty() || output.isEmpty()) return QRectF(QPointF(0, 0), picture);
  // The scale at which the picture covers the output; the window is the output seen at it.
  const double k = std::max(output.width() / picture.width(), output.height() / picture.height());
  // For a 4000x3000 picture on a 1920x1080 output, k = max(0.48, 0.36) = 0.48, which gives a
  // 4000x2250 window.
  const double w = std::min(picture.width(), output.width() / k);
  const double h = std::min(picture.height(), output.height() / k);
  const auto place = [](double side, double window, int focus) {
    const double centre = side * std::clamp(focus, 0, kFocusMost) / kFocusMost;
    // With a height of 3000 and focus 500, the centre is 1500 and the window starts at 1500 - 1125
    // = 375.
    return std::clamp(centre - window / 2, 0.0, side - window);
  };
  return QRectF(place(picture.width(), w, focusX), place(picture.height(), h, focusY), w, h);
}

QRect wholePlace(QSize picture, QSize output) {
  if (picture.isEmpty() || output.isEmpty()) return QRect(QPoint(0, 0), output);
  const double k = std::min(double(output.width()) / picture.width(),
                            double(output.height()) / picture.height());
  const auto side = [k](int pictureSide, int outputSide) {
    return std::clamp(static_cast<int>(std::lround(pictureSide * k)), 1, outputSide);
  };
  const int w = side(picture.width(), output.width());
  const int h = side(picture.height(), output.height());
  // Integer halving puts any odd leftover pixel on the right or bottom.
  return QRect((output.width() - w) / 2, (output.height() - h) / 2, w, h);
}

}  // namespace cc
