// The button-text tool: a text on a bevelled, gradient-filled box sized to the drawn text.
// Font, size, text, frame width, fill direction and three colours are chosen on the
// canvas, then the button is placed by presses and saved through the save cell "保".
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

#include "platform/colour.h"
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

// The button with its top-left at (left, top) as the tool puts it on the studio's canvas: a
// fill direction the box cannot take ends the program ("Sub NIJIBOX <n>") before anything is
// drawn; then the canvas is kept in TMP\GUDANITMP.BMP while drawButton measures the text,
// and that file is deleted.
void showButton(Studio& studio, const QString& text, float left, float top, const QString& font,
                std::int16_t sizeStep, std::int16_t frameWidth, ColourValue colour,
                ColourValue startColour, ColourValue endColour, std::int16_t fillDirection);

}  // namespace cc
