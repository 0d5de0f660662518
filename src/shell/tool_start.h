// Starting the three compositing tools from their panel buttons.
#pragma once

#include "platform/studio.h"

namespace cc {

// Each takes the title, copyright line and notice button off the canvas, runs the tool's
// first step (which hides the panel and shows the tool's first menu, or refuses and leaves
// the panel) and sets the mode to the tool's first mode, whether the tool started or not.
void startTextTool(Studio& studio);    // TextButton, text tool: mode 51
void startButtonTool(Studio& studio);  // ButtonTextButton, button-text tool: mode 61
void startPasteTool(Studio& studio);   // PasteButton, picture-paste tool: mode 80

}  // namespace cc
