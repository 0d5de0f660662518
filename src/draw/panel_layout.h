// Showing and hiding the control panel: the idle screen drawn under it and the controls
// placed on it, or every control moved off the canvas while a tool works.
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// 0 hides the panel, 10 lays out the idle screen; every value clears the canvas first.
void layOutPanel(Studio& studio, std::int16_t op);
// The idle screen as layOutPanel(10) lays it out once the canvas is cleared; without snapshotFirst
// the palette is drawn without first saving the canvas as TMP\COLORA.BMP (for start-up, which saves
// the finished idle screen there right after).
void layOutIdleScreen(Studio& studio, bool snapshotFirst);
// The output-size chooser's entries, the stored size shown (nothing is written).
void showOutputSize(Studio& studio);
// Takes the title, the copyright line and the notice button off the canvas for good.
void retireTitle(Studio& studio, std::int16_t unused = 0);

}  // namespace cc
