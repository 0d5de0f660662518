// The small calendar preview at the lower right of the idle screen.
#pragma once

#include "calendar/calendar_draw.h"
#include "files/settings_record.h"
#include "platform/studio.h"

namespace cc {

// The drawing parameters held by the calendar settings.
MonthLook monthLookOf(const CalendarSettings& s);

// Clears the box (695, 380)-(1024, 768) and draws the stored month there.
void CALE_PREVIEW(Studio& studio);

}  // namespace cc
