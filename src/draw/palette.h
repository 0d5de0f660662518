// The colour palette of the idle screen and its chooser.
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// The palette handler: mode 0 snapshots the canvas and draws the palette; modes 10 and 20
// handle a press on the idle screen and on the chooser.
void COLORA(Studio& studio, float x, float y, std::int16_t& mode);

// The colour read-out of a press on the idle screen; acts only while the mode is 10.
void COLOR_AT_MSG(Studio& studio, float x, float y, std::int16_t& mode);

}  // namespace cc
