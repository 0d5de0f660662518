// The picture-paste tool: a second picture pasted scaled, optionally mirrored, in a frame.
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// Press handler of the tool's modes: does one step for the press at (X, Y) and leaves the
// next mode in ISHI. The steps are not built yet, so every press leaves ISHI as it is.
void F_BMPPA(Studio& studio, float X, float Y, std::int16_t& ISHI);

}  // namespace cc
