/*
 * Draws the button-text tool's button by measuring its text on the canvas itself: drawButton
 * prints the text white on a dark-blue probe box, rightmostWhite finds the last white column, and
 * the saved image is put back before the box and the real text are drawn.
 */
#include "draw/button.h"

#include <algorithm>
#include <cmath>

#include "calendar/bevel_box.h"
#include "draw/free_text.h"

namespace cc {

float rightmostWhite(const Canvas& canvas, float left, float top, qint64 width, qint64 height) {
  // Columns left + k and rows top + j are the pixels pixelOf(left) + k and pixelOf(top) + j; scan
  // only the part on the canvas, a scanline at a time.
  const int leftPixel = pixelOf(left), topPixel = pixelOf(top);
  const int x1 = std::max(leftPixel, 0);
  const int x2 = static_cast<int>(std::min<qint64>(leftPixel + width, canvas.width() - 1));
  const int y1 = std::max(topPixel, 0);
  const int y2 = static_cast<int>(std::min<qint64>(topPixel + height, canvas.height() - 1));
  const QRgb white = toQRgb(colourOfNumber(15));
  int found = -1;
  for (int y = y1; y <= y2; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(canvas.image().constScanLine(y));
    // Each row is scanned right to left and stops at its first white pixel; found only grows, so
    // later rows test only the columns right of the best match so far.
    for (int x = x2; x > found && x >= x1; --x)
      if (row[x] == white) {
        found = x;
        break;
      }
  }
  return found < 0 ? left - 1 : left + static_cast<float>(found - leftPixel);
}

void drawButton(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                std::int16_t sizeStep, std::int16_t frameWidth, ColourValue colour,
                ColourValue startColour, ColourValue endColour, std::int16_t fillDirection,
                const OutputScale& scale) {
  const float x = static_cast<float>(scale.x(left)), y = static_cast<float>(scale.y(top));
  const std::int16_t frame = static_cast<std::int16_t>(scale.width(frameWidth));
  const double points = sizeStep * 12.0 * scale.s;
  // The text white on a dark-blue probe box, its right end found, the canvas put back.
  const QImage kept = canvas.image().copy();
  // The text is counted in code points, not UTF-16 units; with n = 2, sizeStep 1 and s 1, the
  // probe is (2 * 16 + 16) = 48 by 16 pixels.
  const int n = static_cast<int>(text.toUcs4().size());
  const qint64 probeWidth = std::llround((qint64(n) * 16 + 16) * sizeStep * scale.s),
               probeHeight = std::llround(qint64(sizeStep) * 16 * scale.s);
  canvas.fillBox(x, y, double(x) + probeWidth, double(y) + probeHeight, colourOfNumber(1));
  printInFont(canvas, text, x, y, font, points, colourOfNumber(15));
  const float textRight = rightmostWhite(canvas, x, y, probeWidth, probeHeight);
  canvas.setPicture(kept);

  // With frame 2 and white found 30 columns right of x, the box is 8 + 31 = 39 wide and 8 + 16 =
  // 24 high; a text with no white pixel gives a width of frame * 4.
  const float width = frame * 4 + (textRight - x + 1),
              height = frame * 4 + static_cast<float>(probeHeight);
  bevelGradientBox(canvas, frame, fillDirection, x, y, x + width, y + height, startColour,
                   endColour);
  printInFont(canvas, text, x + 2 * frame, y + 2 * frame, font, points, colour);
}

}  // namespace cc
