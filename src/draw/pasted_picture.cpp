#include "draw/pasted_picture.h"

#include <cmath>
#include <cstdlib>

#include "calendar/bevel_box.h"

namespace cc {
namespace {

// Where the picture and its frame stand on the output.
struct PasteArea {
  float x, y, right, bottom;  // the picture's pixels, both ends included
  std::int16_t frameWidth;
  // Every form covers x..right by y..bottom; a mirrored axis runs back from its far edge.
  float paintX, paintY, paintWidth, paintHeight;
};

PasteArea areaOf(const PastedPicture& picture, const PastePlace& place, const OutputScale& scale) {
  float x = place.x, y = place.y;
  std::int16_t frameWidth = place.frameWidth;
  float w = picture.ownWidth, h = picture.ownHeight;
  if (place.width != 0 || place.height != 0) {
    w = place.width > 10000 ? picture.ownWidth * (place.width - 10000) : place.width;
    h = place.height > 10000 ? picture.ownHeight * (place.height - 10000) : place.height;
  }
  if (!scale.identity()) {
    // The frame's outer corner is the place; the frame and the picture are lengths.
    const std::int16_t frame = static_cast<std::int16_t>(scale.width(frameWidth));
    x = static_cast<float>(scale.x(x - frameWidth)) + frame;
    y = static_cast<float>(scale.y(y - frameWidth)) + frame;
    w = static_cast<float>(w * scale.s);
    h = static_cast<float>(h * scale.s);
    frameWidth = frame;
  }
  const float right = x + w - 1, bottom = y + h - 1;
  const bool mirrorX = place.form == 1 || place.form == 3,
             mirrorY = place.form == 2 || place.form == 3;
  return {x,
          y,
          right,
          bottom,
          frameWidth,
          mirrorX ? right : x,
          mirrorY ? bottom : y,
          mirrorX ? -w : w,
          mirrorY ? -h : h};
}

}  // namespace

std::optional<QSize> pastedPictureLoadSize(const PastedPicture& picture, const PastePlace& place,
                                           const OutputScale& scale, QSize canvasSize) {
  const PasteArea a = areaOf(picture, place, scale);
  // Made at the size it is painted at, unless that is far beyond the canvas.
  const QSize paintSize(std::abs(pixelOf(a.paintWidth)), std::abs(pixelOf(a.paintHeight)));
  const bool moderate = qint64(paintSize.width()) * paintSize.height() <=
                        4LL * canvasSize.width() * canvasSize.height();
  if (!moderate) return std::nullopt;
  return paintSize;
}

void drawPastedPicture(Canvas& canvas, const PastedPicture& picture, const PastePlace& place,
                       const OutputScale& scale) {
  const PasteArea a = areaOf(picture, place, scale);
  if (!picture.image.isNull())
    canvas.paintPicture(picture.image, a.paintX, a.paintY, a.paintWidth, a.paintHeight);
  if (a.frameWidth > 0)
    drawPasteFrame(canvas, a.x - a.frameWidth, a.y - a.frameWidth, a.right + a.frameWidth,
                   a.bottom + a.frameWidth, a.frameWidth);
}

void drawPasteFrame(Canvas& canvas, float x1, float y1, float x2, float y2,
                    std::int16_t frameWidth) {
  raisedFrame(canvas, x1, y1, x2, y2, frameWidth, FrameCorner::Light);
}

}  // namespace cc
