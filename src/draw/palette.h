// The colour palette of the idle screen and its chooser.
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// The palette handler: mode 0 snapshots the canvas and draws the palette; modes 10 and 20
// handle a press on the idle screen and on the chooser.
void COLORA(Studio& studio, float x, float y, std::int16_t& mode);

}  // namespace cc
