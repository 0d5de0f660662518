// Routing of canvas presses by the interaction mode.
#pragma once

#include <QPointF>

#include "platform/studio.h"

namespace cc {

// A press on the bare canvas, in canvas pixels: the handler of the current mode does one
// step and returns the next mode; when that is idle the idle screen is laid out again.
void dispatchPress(Studio& studio, QPointF press);

}  // namespace cc
