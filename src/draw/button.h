// The button of the button-text tool: a text on a bevelled, gradient-filled box sized to the
// text as drawn.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/output_scale.h"

namespace cc {

// The rightmost column, as left + k, holding a pixel exactly equal to white in the probe area
// x = left .. left + width, y = top .. top + height (pixels off the canvas never count);
// left - 1 when there is none.
float rightmostWhite(const Canvas& canvas, float left, float top, qint64 width, qint64 height);

// The button with its top-left at (left, top): the text is drawn white on a dark-blue probe
// box to find its right end and the canvas is put back, then the bevelled box of the frame
// width (none for a width of 0 or less) sized to the text, and the text inside it, twice the
// frame width in from the box's top-left. On an output through the scale: (left, top) placed
// by it, the frame width, the probe box and the font times its s, the box sized to the text as
// drawn at that size; the identity scale draws the canvas's own button. A fill direction the
// box cannot take (checkFillDirection) leaves the box without its gradient.
void drawButton(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                std::int16_t sizeStep, std::int16_t frameWidth, ColourValue colour,
                ColourValue startColour, ColourValue endColour, std::int16_t fillDirection,
                const OutputScale& scale = {});

}  // namespace cc
