// Initialising the control panel from the records, and the start-up sequence.
#pragma once

#include "platform/studio.h"

namespace cc {

// Check boxes and option groups from the calendar settings record.
void F_CHE(Studio& studio);
void F_OPTION(Studio& studio);

// Removes the sibling files ("*.part") that a program killed between a write and its rename
// left in TMP, BMP and DATA.
void removeStaleSiblings(Studio& studio);

// Selects the stored rows of the year, month and frame-width lists (TMP\F_LIST.TXT); each
// selection runs the list's click handler, which stores its value in the settings record.
void restoreListRows(Studio& studio);

// The window's load event (stale siblings removed first). False when the working directory lacks
// TMP, DATA or BMP: the user has been told which, and the program is to end.
bool FORM_LOAD(Studio& studio);

}  // namespace cc
