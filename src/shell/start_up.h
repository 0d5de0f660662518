// Initialising the control panel from the records, and the start-up sequence.
#pragma once

#include "platform/studio.h"

namespace cc {

// Check boxes and option groups from the calendar settings record.
void setHolidayChecks(Studio& studio);
void setOptionGroups(Studio& studio);

// Removes the sibling files that a program killed between a write and its rename left in
// TMP, BMP and DATA (only ours, only of processes that are gone).
void removeStaleSiblings(Studio& studio);

// Selects the stored rows of the year, month and frame-width lists (TMP\F_LIST.TXT); each
// selection runs the list's click handler, which stores its value in the settings record.
void restoreListRows(Studio& studio);

// The window's load event (the folder's lock taken and stale siblings removed first). False
// when the working directory lacks TMP, DATA or BMP or another window owns it: the user has
// been told, nothing was touched, and the program is to end.
bool startUp(Studio& studio);

}  // namespace cc
