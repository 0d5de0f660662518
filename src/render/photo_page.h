// A PDF page whose photo goes into the file as its own JPEG data, neither decoded nor encoded
// again: where the whole photo lies on the page's picture (fill cuts it at the picture's
// edges) and what the month draws over it, its coverage as alpha.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRectF>

#include "platform/jpeg_rows.h"

namespace cc {

struct PhotoPage {
  QByteArray jpeg;  // the photo's file
  PlainJpeg plain;
  QRectF place;    // the whole photo, in the picture's pixels
  QImage overlay;  // premultiplied ARGB: what is drawn over the photo
  QPoint overlayAt;

  bool empty() const { return jpeg.isEmpty(); }
};

// The drawing over a background, from the same drawing made over black and over white
// (both of one size): each pixel's colour premultiplied by its coverage, which is what the
// two differ by. Only the rectangle where either differs from its background; a null picture
// when nothing was drawn.
QImage overlayFrom(const QImage& overBlack, const QImage& overWhite, QPoint& at);

}  // namespace cc
