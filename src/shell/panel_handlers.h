// Click handlers of the panel's check boxes, option groups and lists: each reads the
// settings record, changes its one field, writes the record back and redraws the preview.
#pragma once

#include "platform/studio.h"

namespace cc {

// Check box n: 1..7 SundayCheck..SaturdayCheck, 8..10 the conventions (onConventionClick),
// 11..12 the marks (onMarksClick).
void onCheckClick(Studio& studio, int n);
// MondayFirstCheck, BlueSaturdayCheck and EraCheck keep the calendar conventions of
// TMP\CALE_EX_VAL.TXT: Monday first, Saturdays in blue (a colour of the record's own stays
// while the check is on), the era.
void onConventionClick(Studio& studio, int n);
// WeekNumberCheck and EventsCheck keep the marks of TMP\EVENTS_VAL.TXT: week numbers and
// the events' days (the mark colour of the record stays as it is).
void onMarksClick(Studio& studio, int n);
// Option group 1..5: fill direction, size, month style, weekday style, holiday set.
void onOptionClick(Studio& studio, int group);
// List 1..3: YearList, MonthList, FrameWidthList (PanelList); another number does nothing.
void onListClick(Studio& studio, int list);
// OutputSizeChooser: the size chosen is stored in TMP\OUTPUT_VAL.TXT at once.
void onOutputSizeChoice(Studio& studio);

// The option buttons of each group, as (first index, last index).
std::pair<int, int> optionRange(int group);

}  // namespace cc
