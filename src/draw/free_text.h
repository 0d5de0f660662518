// A text in a font, size and colour: what the text tool writes and the button carries.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/output_scale.h"

namespace cc {

// The text with its top-left at (left, top) in `font` at sizeStep * 12 points and the colour,
// on an output through the scale ((left, top) placed by it, the size times its s; the
// identity scale draws the canvas's own text), then the canvas font set back to the standard
// face. Every name of the tools' font menus resolves to an installed font; any other name is
// drawn in the toolkit's fallback face rather than not at all.
void drawFreeText(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                  std::int16_t sizeStep, ColourValue colour, const OutputScale& scale = {});

// The text in `font` at `points` and the colour with its top-left at (x, y) of the canvas drawn
// on; the canvas font is set back to the standard face after.
void printInFont(Canvas& canvas, const QString& text, double x, double y, const QString& font,
                 double points, ColourValue colour);

}  // namespace cc
