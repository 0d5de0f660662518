// The button-text tool: a text on a bevelled, gradient-filled box sized to the drawn text.
// Font, size, text, frame width, fill direction and three colours are chosen on the
// canvas, then the button is placed by presses and saved through the save cell "保".
#pragma once

#include <QString>
#include <cstdint>

#include "platform/colour.h"
#include "platform/output_scale.h"
#include "platform/studio.h"

namespace cc {

// Press handler of modes 61..68, and the tool's first step with stepMode 10: does one step for
// the press at (X, Y) and leaves the next mode in stepMode (61 after the first step, 10 when the
// picture is saved). When the tool cannot start for want of a background picture the first
// step leaves stepMode at 10 and the panel stands; the tool start sets the mode to 61 all the
// same.
void buttonToolPress(Studio& studio, float x, float y, std::int16_t& stepMode);

// The rightmost column, as XS + k, holding a pixel exactly equal to white in the probe area
// x = XS .. XS + width, y = YS .. YS + height (pixels off the canvas never count); XS - 1
// when there is none.
float rightmostWhite(const Canvas& canvas, float left, float top, qint64 width, qint64 height);

// The button with its top-left at (XS, YS): the text is drawn white on a dark-blue probe
// box (the canvas meanwhile kept in TMP\GUDANITMP.BMP) to find its right end, the canvas is
// put back, then the bevelled box of frame width IW (none for IW <= 0) sized to the text
// and the text inside it, 2 * IW in from the box's top-left. A fill direction the box cannot
// take ends the program ("Sub gradientBox <n>") before anything is drawn.
void drawButtonText(Studio& studio, const QString& text, float left, float top, const QString& font,
                    std::int16_t sizeStep, std::int16_t frameWidth, ColourValue colour,
                    ColourValue startColour, ColourValue endColour, std::int16_t fillDirection);

// The button as drawButtonText draws it, on any canvas through the scale and without the probe
// file or the direction check: (XS, YS) placed by the scale, the frame width, the probe box
// and the font times its s, the box sized to the text as drawn at that size. The identity
// scale draws exactly what drawButtonText does.
void drawButton(Canvas& canvas, const QString& text, float left, float top, const QString& font,
                std::int16_t sizeStep, std::int16_t frameWidth, ColourValue colour,
                ColourValue startColour, ColourValue endColour, std::int16_t fillDirection,
                const OutputScale& scale);

}  // namespace cc
