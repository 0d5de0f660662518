// Routing of canvas presses by the interaction mode, and what ends every event.
#pragma once

#include <QPointF>

#include "platform/studio.h"

namespace cc {

// A press on the bare canvas, in canvas pixels: the handler of the current mode does one
// step and returns the next mode; when that is idle the idle screen is laid out again.
void dispatchPress(Studio& studio, QPointF press);

// The files that could not be written or read since the last call, in one plain message;
// nothing when there are none. Called at the end of every event.
void tellFileTrouble(Studio& studio);

}  // namespace cc
