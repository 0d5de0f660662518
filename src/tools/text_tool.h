// The text tool: font and size from menus on the canvas, the text from an input box, its
// colour from the colour chooser, then the text placed by presses and saved through the
// save cell "保".
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

#include "platform/colour.h"
#include "platform/output_scale.h"
#include "platform/studio.h"

namespace cc {

// The tool's first step, from its panel button: the background laid down and the font menu
// shown. When the tool cannot start for want of a background picture the panel stands; the
// tool start then sets the mode to the font step all the same.
void textToolFirstStep(Studio& studio);
// Press handler of the text tool's modes (font, size and text, colour, place): does one step
// and returns the next mode (idle once the picture is saved).
Mode textToolPress(Studio& studio, QPointF press);

// Draws the text with its top-left at (left, top) in the font at sizeStep * 12 points and the
// colour value, then sets the canvas font back to the standard face. Every name of the tools'
// font menus resolves to an installed font; any other name is drawn in the toolkit's
// fallback face rather than not at all.
void drawFreeText(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                  std::int16_t sizeStep, ColourValue colour);
// The same on an output picture: (left, top) placed by the scale, the size times its s. The
// identity scale draws exactly what the canvas gets.
void drawFreeText(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                  std::int16_t sizeStep, ColourValue colour, const OutputScale& scale);
// Text in the font at `points` and the colour with its top-left at (x, y) of the canvas drawn
// on; the canvas font is set back to the standard face after.
void printInFont(Canvas& canvas, const QString& text, double x, double y, const QString& font,
                 double points, ColourValue colour);

}  // namespace cc
