/*
 * Prints text in a chosen face, size and colour; only the face is set back to the standard one
 * afterwards, so the size and colour stay set on the canvas font.
 */
#include "draw/free_text.h"

namespace cc {

void drawFreeText(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                  std::int16_t sizeStep, ColourValue colour, const OutputScale& scale) {
  printInFont(canvas, text, scale.x(left), scale.y(top), font, sizeStep * 12.0 * scale.s, colour);
}

void printInFont(Canvas& canvas, const QString& text, double x, double y, const QString& font,
                 double points, ColourValue colour) {
  FontState& state = canvas.font();
  state.name = font;
  state.size = points;
  state.colour = colour;
  canvas.printText(text, x, y);
  state.name = kStandardFace;
}

}  // namespace cc
