// The button-text tool: a text on a bevelled, gradient-filled box sized to the drawn text.
// Font, size, text, frame width, fill direction and three colours are chosen on the
// canvas, then the button is placed by presses and saved through the save cell "保".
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
// tool start sets the mode to the font step all the same.
void buttonToolFirstStep(Studio& studio);
// Press handler of the button-text tool's modes (font, size and text, frame width, fill
// direction, three colours, place): does one step and returns the next mode (idle once the
// picture is saved).
Mode buttonToolPress(Studio& studio, QPointF press);

// The rightmost column, as left + k, holding a pixel exactly equal to white in the probe area
// x = left .. left + width, y = top .. top + height (pixels off the canvas never count);
// left - 1 when there is none.
float rightmostWhite(const Canvas& canvas, float left, float top, qint64 width, qint64 height);

// The button with its top-left at (left, top): the text is drawn white on a dark-blue probe
// box (the canvas meanwhile kept in TMP\GUDANITMP.BMP) to find its right end, the canvas is
// put back, then the bevelled box of the frame width (none for a width of 0 or less) sized
// to the text and the text inside it, twice the frame width in from the box's top-left. A fill
// direction the box cannot take ends the program ("Sub gradientBox <n>") before anything is drawn.
void drawButtonText(Studio& studio, const QString& text, float left, float top, const QString& font,
                    std::int16_t sizeStep, std::int16_t frameWidth, ColourValue colour,
                    ColourValue startColour, ColourValue endColour, std::int16_t fillDirection);

// The button as drawButtonText draws it, on any canvas through the scale and without the probe
// file or the direction check: (left, top) placed by the scale, the frame width, the probe box
// and the font times its s, the box sized to the text as drawn at that size. The identity
// scale draws exactly what drawButtonText does.
void drawButton(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                std::int16_t sizeStep, std::int16_t frameWidth, ColourValue colour,
                ColourValue startColour, ColourValue endColour, std::int16_t fillDirection,
                const OutputScale& scale);

}  // namespace cc
