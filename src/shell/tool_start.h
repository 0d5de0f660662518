// Starting the three compositing tools from their panel buttons.
#pragma once

#include "platform/studio.h"

namespace cc {

// Each takes the title, copyright line and notice button off the canvas, runs the tool's
// first step (which hides the panel and shows the tool's first menu, or refuses and leaves
// the panel) and sets the mode to the tool's first mode, whatever that step left.
void F_MOJI_START(Studio& studio);   // Command3, text tool: mode 51
void F_BUMO_START(Studio& studio);   // Command4, button-text tool: mode 61
void F_BMPPA_START(Studio& studio);  // Command6, picture-paste tool: mode 80

}  // namespace cc
