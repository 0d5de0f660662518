// The button-text tool: a text on a bevelled, gradient-filled box sized to the drawn text.
// Font, size, text, frame width, fill direction and three colours are chosen on the
// canvas, then the button is placed by presses and saved through the save cell "保".
#pragma once

#include <QString>
#include <cstdint>

#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

// Press handler of modes 61..68, and the tool's first step with stepMode 10: does one step for
// the press at (X, Y) and leaves the next mode in stepMode (61 after the first step, 10 when the
// picture is saved). When the tool cannot start for want of a background picture the first
// step leaves stepMode at 10 and the panel stands; the tool start sets the mode to 61 all the
// same.
void buttonToolPress(Studio& studio, float x, float y, std::int16_t& stepMode);

// The button with its top-left at (left, top) as the tool puts it on the studio's canvas: a
// fill direction the box cannot take ends the program ("Sub NIJIBOX <n>") before anything is
// drawn; then the canvas is kept in TMP\GUDANITMP.BMP while drawButton measures the text,
// and that file is deleted.
void showButton(Studio& studio, const QString& text, float left, float top, const QString& font,
                std::int16_t sizeStep, std::int16_t frameWidth, ColourValue colour,
                ColourValue startColour, ColourValue endColour, std::int16_t fillDirection);

}  // namespace cc
