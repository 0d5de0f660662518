// The box drawn behind a block when BLOCK_DRAW is given a frame width.
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// A bevelled gradient box on the outer rectangle (x1, y1)-(x2, y2) with frame width IW,
// direction JSHI and colours LS to LF; nothing when IW <= 0.
void drawBlockBox(Studio& studio, std::int16_t IW, std::int16_t JSHI, float x1, float y1, float x2,
                  float y2, ColourValue LS, ColourValue LF);

}  // namespace cc
