// Initialising the control panel from the records, and the start-up sequence.
#pragma once

#include "platform/studio.h"

namespace cc {

// Check boxes and option groups from the calendar settings record.
void F_CHE(Studio& studio);
void F_OPTION(Studio& studio);

// The window's load event. False when the working directory lacks TMP, DATA or BMP: the
// user has been told which, and the program is to end.
bool FORM_LOAD(Studio& studio);

}  // namespace cc
