// Showing and hiding the control panel: the idle screen drawn under it and the controls
// placed on it, or every control moved off the canvas while a tool works.
#pragma once

#include "platform/studio.h"

namespace cc {

// Clears the canvas and moves every control of the panel off it, while a tool works.
void hidePanel(Studio& studio);
// Clears the canvas and lays out the idle screen: palette, picture information, preview and
// the controls on the canvas.
void showIdleScreen(Studio& studio);
// The idle screen as showIdleScreen lays it out once the canvas is cleared; without
// snapshotFirst the palette is drawn without first saving the canvas as TMP\COLORA.BMP (for
// start-up, which saves the finished idle screen there right after).
void layOutIdleScreen(Studio& studio, bool snapshotFirst);
// The output-size chooser's entries, the stored size shown (nothing is written).
void showOutputSize(Studio& studio);
// The fit chooser's entries, the stored fit shown (nothing is written).
void showPhotoFit(Studio& studio);
// Takes the title, the copyright line and the notice button off the canvas for good.
void retireTitle(Studio& studio);

}  // namespace cc
