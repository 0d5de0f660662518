// The pasted picture of the paste tool: a picture scaled and mirrored in a raised frame.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <optional>

#include "platform/canvas.h"
#include "platform/output_scale.h"

namespace cc {

// Where and how a picture is pasted: its top-left (x, y) inside the frame; the size codes
// width and height (both 0 draw the picture at its own size; a code above 10000 is a factor
// (code - 10000) on its own size, anything else a size in pixels); the form (1 mirrors
// left-right, 2 upside down, 3 both, every form covering the same rectangle); and the width
// of the raised frame around it (none for 0 or less).
struct PastePlace {
  float x = 0, y = 0;
  float width = 0, height = 0;
  std::int16_t form = 0;
  std::int16_t frameWidth = 0;
};

// The picture as read for drawing: its own size (the BMP header's width and height, a
// top-down picture's negative height by its amount, or what another kind's header says) and
// the picture at the size pastedPictureLoadSize gives. A null image draws only the frame.
struct PastedPicture {
  QImage image;
  float ownWidth = 0, ownHeight = 0;
};

// The size the picture is painted at on a canvas of canvasSize through the scale, for reading
// it at that size; none when that is far beyond the canvas, where the whole picture is read
// and only its visible part sampled.
std::optional<QSize> pastedPictureLoadSize(const PastedPicture& picture, const PastePlace& place,
                                           const OutputScale& scale, QSize canvasSize);

// The picture and its frame at the place, on an output through the scale: the frame's outer
// corner (x - frameWidth, y - frameWidth) placed by the scale, the frame width and the
// picture's size times its s. The identity scale draws the canvas's own pasted picture.
void drawPastedPicture(Canvas& canvas, const PastedPicture& picture, const PastePlace& place,
                       const OutputScale& scale = {});

// A raised frame frameWidth wide whose outer edge is the rectangle (x1, y1)-(x2, y2): rings
// lit white on their top and left, grey on their bottom and right, then the black lines.
void drawPasteFrame(Canvas& canvas, float x1, float y1, float x2, float y2,
                    std::int16_t frameWidth);

}  // namespace cc
