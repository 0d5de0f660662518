// The text tool: font and size from menus on the canvas, the text from an input box, its
// colour from the colour chooser, then the text placed by presses and saved through the
// save cell "保".
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// Press handler of modes 51..54, and the tool's first step with stepMode 10: does one step for
// the press at (X, Y) and leaves the next mode in stepMode (51 after the first step, 10 when the
// picture is saved). When the tool cannot start for want of a background picture the first
// step leaves stepMode at 10 and the panel stands; the tool start then sets the mode to 51
// all the same, so the next press on the canvas goes to the font step.
void textToolPress(Studio& studio, float x, float y, std::int16_t& stepMode);

}  // namespace cc
