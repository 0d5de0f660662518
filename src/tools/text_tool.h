// The text tool: font and size from menus on the canvas, the text from an input box, its
// colour from the colour chooser, then the text placed by presses and saved through the
// save cell "保".
#pragma once

#include <QPointF>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

// The tool's first step, from its panel button: the background laid down and the font menu
// shown. When the tool cannot start for want of a background picture the panel stands; the
// tool start then sets the mode to the font step all the same.
void textToolFirstStep(Studio& studio);
// Press handler of the text tool's modes (font, size and text, colour, place): does one step
// and returns the next mode (idle once the picture is saved).
Mode textToolPress(Studio& studio, QPointF press);

#include <QPointF>
}  // namespace cc
