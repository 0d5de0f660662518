// The text tool: font and size from menus on the canvas, the text from an input box, its
// colour from the colour chooser, then the text placed by presses and saved through the
// save cell "保".
#pragma once

#include <QString>
#include <cstdint>

#include "platform/colour.h"
#include "platform/output_scale.h"
#include "platform/studio.h"

namespace cc {

// Press handler of modes 51..54, and the tool's first step with stepMode 10: does one step for
// the press at (X, Y) and leaves the next mode in stepMode (51 after the first step, 10 when the
// picture is saved). When the tool cannot start for want of a background picture the first
// step leaves stepMode at 10 and the panel stands; the tool start then sets the mode to 51
// all the same, so the next press on the canvas goes to the font step.
void textToolPress(Studio& studio, float x, float y, std::int16_t& stepMode);

// Draws the text with its top-left at (XS, YS) in font font at sizeStep * 12 points and colour
// value LC, then sets the canvas font back to the standard face. Every name of the tools'
// font menus resolves to an installed font; any other name is drawn in the toolkit's
// fallback face rather than not at all.
void drawFreeText(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                  std::int16_t sizeStep, ColourValue colour);
// The same on an output picture: (XS, YS) placed by the scale, the size times its s. The
// identity scale draws exactly what the canvas gets.
void drawFreeText(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                  std::int16_t sizeStep, ColourValue colour, const OutputScale& scale);
// Text in font font at `points` and colour LC with its top-left at (x, y) of the canvas drawn
// on; the canvas font is set back to the standard face after.
void printInFont(Canvas& canvas, const QString& text, double x, double y, const QString& font,
                 double points, ColourValue colour);

}  // namespace cc
