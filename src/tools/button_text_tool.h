// The button-text tool: a text on a bevelled gradient box sized to it.
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// Press handler of the tool's modes: does one step for the press at (X, Y) and leaves the
// next mode in ISHI. The steps are not built yet, so every press leaves ISHI as it is.
void F_BUMO(Studio& studio, float X, float Y, std::int16_t& ISHI);

}  // namespace cc
