// Routing of canvas presses by the interaction mode.
#pragma once

#include "platform/studio.h"

namespace cc {

// A press on the bare canvas: the handler of the current mode does one step and leaves
// the next mode; when that is 10 the idle screen is laid out again.
void dispatchPress(Studio& studio, float x, float y);

}  // namespace cc
