// Showing, hiding and initialising the control panel, and the start-up sequence.
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// 0 hides the panel, 10 lays out the idle screen; every value clears the canvas first.
void F_PO(Studio& studio, std::int16_t ib);
// Takes the title, the copyright line and the notice button off the canvas for good.
void F_P0A8(Studio& studio, std::int16_t ii = 0);
// Check boxes and option groups from the calendar settings record.
void F_CHE(Studio& studio);
void F_OPTION(Studio& studio);
// The copyright notice in a message box titled " ".
void SHOW_NOTICE(Studio& studio);

// The window's load event. False when the working directory lacks TMP, DATA or BMP: the
// user has been told which, and the program is to end.
bool FORM_LOAD(Studio& studio);

}  // namespace cc
