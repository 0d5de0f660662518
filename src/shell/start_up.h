// Initialising the control panel from the records, and the start-up sequence.
#pragma once

#include <functional>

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

// What a start finds of its working folder, before any window is made.
enum class FolderStart {
  Ready,    // TMP, DATA and BMP are there and the lock is ours (or none can be made)
  Refused,  // the user has been told why not; nothing was touched
  Raised,   // a window of this computer holds the folder and came to the front
};

// Checks that the working folder holds TMP, DATA and BMP and takes its lock into `owner`.
// When a live window of this computer holds the lock, `raiseHolder` asks it to come to the
// front (true when it did) and the start is to end quietly; otherwise the user is told who
// holds the folder and, where deleting a file is the way out, which one.
FolderStart claimWorkingFolder(const WorkDir& dir, FolderOwner& owner, Dialogs& dialogs,
                               const std::function<bool()>& raiseHolder = {});

// The window's load event (the folder claimed first unless the studio's owner has tried
// already, and stale siblings removed). False when the working directory lacks TMP, DATA or
// BMP or another window owns it: the user has been told, nothing was touched, and the
// program is to end.
bool startUp(Studio& studio);

}  // namespace cc
