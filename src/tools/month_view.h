// The month as the window shows it: prepared, what preparing it found told to the user,
// drawn. The calendar placement, the idle screen's preview and calcanvas-render's months
// go through here, so every one tells the same things at the same moments.
#pragma once

#include <functional>

#include "calendar/month_data.h"
#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/canvas.h"
#include "platform/output_scale.h"
#include "platform/studio.h"

namespace cc {

// Tells what preparing the month found around `draw`, which draws it: the program's notice,
// each missing data file once a run (as an exclamation), and a fault that ends the program
// before anything is drawn; after `draw`, the fault that ends the program once the month
// stands.
void showPreparedMonth(Studio& studio, const PreparedMonth& month,
                       const std::function<void()>& draw);

// The month of the settings on `canvas` with its box's top-left at (x, y) through the scale,
// with the conventions `look`: prepareMonth, then drawCalendar inside showPreparedMonth.
void showMonth(Studio& studio, Canvas& canvas, const CalendarSettings& s, float x, float y,
               const CalendarLook& look, const OutputScale& scale = {});

// The same on the studio's canvas; without `look` the conventions are those of
// TMP\CALE_EX_VAL.TXT.
void showMonth(Studio& studio, const CalendarSettings& s, float x, float y);
void showMonth(Studio& studio, const CalendarSettings& s, float x, float y,
               const CalendarLook& look);

}  // namespace cc
